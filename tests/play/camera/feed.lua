-- The feed of the HUD: five pickups taken at once give five lines, shown in turn one every 0.8 s, never more than
-- three on the screen; a pause holds them where they are; a collection item's reward shows in pale green. In Russian a
-- line is looked up whole: one with a text of its own reads in Russian, a sum that has none reads as formatted.

local function lines()
  local shown = {}
  for _, line in ipairs(find_all("Feed/FeedLine(Clone):Text")) do
    if line.IsActive then shown[#shown + 1] = line end
  end
  return shown
end

-- Whether every line on the screen, as long as its box, stands clear of the small map, the bars and the counters.
local function clear_of_the_hud()
  local function apart(r, s)
    return r[1] + r[3] <= s[1] or s[1] + s[3] <= r[1] or r[2] + r[4] <= s[2] or s[2] + s[4] <= r[2]
  end
  for _, line in ipairs(lines()) do
    for _, name in ipairs({ "SmallMap", "CharacterBars", "Wallet" }) do
      if not apart(line.ScreenArea, get(name).ScreenArea) then return false, name end
    end
  end
  return true
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("PauseButton") end, 10)
  wait(1)
  local hero = get("Hero")
  for i = 1, 5 do
    spawn("templates/pickups/money", hero.Position + vector(0.2 * i, 0, 0.3))
  end
  wait_for(function() return #lines() == 1 end, 1)
  local most = 1
  local counts = { 1 }
  for step = 1, 5 do
    wait(0.4)
    counts[#counts + 1] = #lines()
    most = math.max(most, #lines())
    local clear, covered = clear_of_the_hud()
    assert(clear, "a line of the feed runs over " .. tostring(covered))
    if step == 2 then shot("feed_lines.png") end
  end
  -- Read every 0.4 s: one line, the second after 0.8 s, the third after 1.6 s.
  expect_equal(counts[2], 1)
  expect_equal(counts[4], 2)
  expect_equal(counts[6], 3)
  expect_equal(most, 3)

  -- A pause freezes the sliding lines.
  local held = lines()
  assert(#held > 0, "lines to hold")
  tap("PauseButton")
  wait(0.2)
  local before = held[#held].Position
  wait(1)
  expect_near(held[#held].Position, before, 0.01)
  assert(held[#held].IsActiveSelf, "the line waits for the game")
  tap("Back to the game", 2)
  wait(4)
  expect_equal(#lines(), 0)

  spawn("templates/pickups/collection_statuette", hero.Position + vector(0, 0, 0.3))
  wait_for(function() return sees("2000 money") end, 3)
  local found = false
  for _, line in ipairs(lines()) do
    if line.text:find("2000 money", 1, true) then
      expect_near(line.color[1], 0.8, 0.01)
      expect_near(line.color[2], 1, 0.01)
      expect_near(line.color[3], 0.8, 0.01)
      found = true
    end
  end
  assert(found, "the collection's line")
  -- It comes in clear of the small map, and the picture waits until it has faded in.
  local clear, covered = clear_of_the_hud()
  assert(clear, "the collection's line comes in over " .. tostring(covered))
  wait(0.2)
  shot("feed_collection.png")
end)

-- In Russian the collection's reward has a text of its own; a sum picked up has none and reads as formatted, its miss
-- noted in the log.
run({ fresh = true, language = "ru" }, function()
  enter_city()
  local hero = get("Hero")
  spawn("templates/pickups/collection_statuette", hero.Position + vector(0, 0, 0.3))
  wait_for(function() return sees("2000 денег") end, 3)
  spawn("templates/pickups/money", hero.Position + vector(0.2, 0, 0.3))
  local sum = wait_for(function()
    for _, line in ipairs(lines()) do
      local shown = line.text:match("^%d+ money$")
      if shown then return shown end
    end
  end, 3)
  assert(sum, "the sum as formatted")
  assert(logged("Not found translation for: '" .. sum .. "'"), "the miss is noted")
end)
