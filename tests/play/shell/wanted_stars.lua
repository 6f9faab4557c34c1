-- The HUD's wanted stars follow the police by themselves, with no panel opened or closed: one star for every two
-- crimes, none for a single one; they go out one at a time once the police have had 20 quiet seconds, and a death or a
-- trip to the menu leaves none lit.

local function lit()
  local count = 0
  for i = 1, 5 do
    local color = get("WantedStars/Star" .. i .. ":Image").color
    if color[1] > 0.9 then count = count + 1 end
  end
  return count
end

local function crimes(count)
  local factions = get("FactionsManager")
  for _ = 1, count do factions:CommitedACrime() end
  frames(1)
end

run({ fresh = true }, function()
  enter_city()
  local hero = get("Hero:Player")
  -- The patrols would end the quiet spell by killing him, and a death clears the stars on its own.
  hero.Immortal = true
  assert(find("Canvas/Game/Main/WantedStars"), "the stars sit among the HUD's main pieces, which make way for the shop")
  expect_equal(lit(), 0)
  crimes(1)
  expect_equal(lit(), 0)
  crimes(1)
  expect_equal(lit(), 1)
  crimes(2)
  expect_equal(lit(), 2)
  shot("wanted_stars_two.png")

  -- Quiet from here: nothing fades before 20 s, then the stars go out one by one.
  local calm = game_time()
  local shown, went_out = 2, {}
  wait_for(function()
    local now = lit()
    assert(now == shown or now == shown - 1, "from " .. shown .. " to " .. now .. " stars at once")
    if now < shown then
      went_out[#went_out + 1] = game_time() - calm
      shown = now
    end
    return now == 0
  end, 40)
  expect_equal(#went_out, 2)
  assert(went_out[1] >= 19.5, "the first star went out after " .. went_out[1] .. " s")
  assert(went_out[2] > went_out[1] + 0.4, "the second star went out " .. went_out[2] - went_out[1] .. " s after the first")
  expect_equal(get("FactionsManager"):PoliceValue(), -1.5)

  crimes(10)
  expect_equal(lit(), 5)
  shot("wanted_stars_five.png")
  hero.Immortal = false
  hero:OnHit("Bullet", 1000000)
  assert(hero.Dead)
  wait_for(function() return not hero.Dead and not active("DeathPanel") end, 20)
  expect_equal(lit(), 0)

  hero.Immortal = true
  crimes(6)
  expect_equal(lit(), 3)
  leave_to_menu()
  enter_city()
  expect_equal(lit(), 0)
end)
