-- A seeded random player for long runs: it taps whatever it can reach, drags sticks and look-pads, presses keys,
-- leaves the application and comes back, dies, and goes to the menu and back. Between its moves it checks what no
-- play may break: positions stay numbers, the hero stays above the sea bed, a pause can always be left and play can
-- always be reached again. Objects and memory are sampled as it goes.

local sea_bed = -40 -- below the deepest water and every hall under the streets

--- Money, gems and a level enough to buy anything the random taps reach in the shop, on a machine already measured.
rich_profile = { MoneyPlayerInfo = 50000000, GemsPlayerInfo = 1000000, LvLPlayerInfo = 30, PerformanceDetected = true }

local function finite(v)
  return v.x == v.x and v.y == v.y and v.z == v.z and math.abs(v.x) < 1e6 and math.abs(v.y) < 1e6 and
      math.abs(v.z) < 1e6
end

local function pick(list) return list[math.random(#list)] end

local function reachable_buttons()
  local buttons = {}
  for _, button in ipairs(find_all("Button")) do
    if reachable(button) then buttons[#buttons + 1] = button end
  end
  return buttons
end

--- Every check that must hold between two moves; fails naming what broke.
function check_sound_state(where)
  if scene() ~= "Game" then return end
  local hero = find("Hero")
  if hero then
    local at = hero.Position
    assert(finite(at), ("the hero's position is not a number %s"):format(where))
    assert(at.y > sea_bed, ("the hero fell under the world at %.1f, %.1f, %.1f %s"):format(at.x, at.y, at.z, where))
  end
  local camera = find("Camera")
  if camera then assert(finite(camera.Object.Position), "the camera's position is not a number " .. where) end
end

-- Ways out of whatever is open, as a player in a hurry takes them.
local way_out = { "CloseAdvert", "DialogPanel/Shade", "Resume", "Back", "Close", "CloseButton", "NotNow",
  "ConfirmPrivacy", "CloseWhatsNew", "NextPage", "Ok", "OK", "No", "Cancel", "Skip", "AcceptButton" }

--- From anywhere, back to free play in the city within `seconds`, with the back key, the ways out and the menu's
--- way in. Fails if play cannot be reached: a pause that cannot be left, or a hero left without control.
function back_to_play(seconds)
  local started = now()
  local tries = 0
  local function in_play()
    return scene() == "Game" and reachable("PauseButton") and time_scale() > 0 and not active("Waiting/Panel")
  end
  -- Play that holds for a moment: the settings are applied, behind a panel, just after the city starts.
  local function settled()
    if not in_play() then return false end
    wait(0.6)
    return in_play()
  end
  while not settled() do
    if now() - started >= seconds then
      local open = {}
      for _, name in ipairs(way_out) do
        if reachable(name) then open[#open + 1] = name end
      end
      local picture = ("stuck_%.0f.png"):format(now())
      shot(picture)
      local hero = find("Hero:Player")
      local _, why = pcall(tap, "PauseButton")
      open[#open + 1] = ("hero dead: %s, pause button: %s"):format(tostring(hero and hero.Dead), tostring(why))
      error(("no way back to play after %d s in %s (paused: %s, ways out: %s, picture %s); the screen shows: %s")
        :format(seconds, scene(), tostring(time_scale() == 0), table.concat(open, ", "), picture,
          table.concat(texts(), " | ")))
    end
    tries = tries + 1
    local tapped = false
    for _, name in ipairs(way_out) do
      if reachable(name) then
        tap(name)
        tapped = true
        break
      end
    end
    if not tapped and scene() == "Menu" then
      enter_city(seconds)
      tapped = true
    end
    if not tapped then
      if tries % 3 == 0 then key("Escape") end
      wait(0.5)
    else
      wait(0.3)
    end
  end
end

-- Leaving the application ends the run; a player may, but this one stays.
local function leaves(button)
  return button.Name == "Exit" or (button.Name == "Yes" and sees("EXIT GAME"))
end

local function tap_a_button()
  local buttons = {}
  for _, button in ipairs(reachable_buttons()) do
    if not leaves(button) then buttons[#buttons + 1] = button end
  end
  if #buttons > 0 then tap(pick(buttons)) end
end

local function tap_anywhere(size)
  tap({ math.random(2, size[1] - 2), math.random(2, size[2] - 2) })
end

local function drag_somewhere(size)
  local target = reachable("MoveStick") and math.random() < 0.6 and "MoveStick" or
      { math.random(2, size[1] - 2), math.random(2, size[2] - 2) }
  local finger = hold(target)
  for _ = 1, math.random(1, 4) do
    drag(finger, { math.random(-120, 120), math.random(-120, 120) }, 0.1 + math.random() * 0.3)
    wait(math.random() * 1.5)
  end
  release(finger)
end

local keys = { "W", "A", "S", "D", "Space", "Escape", "MouseLeft", "E", "F", "Q", "R", "Shift", "Tab", "MouseRight", "Up", "Left", "Enter", "Digit1", "Digit2" }

local function press_keys()
  key(pick(keys), math.random() * 1.5)
end

-- A deadly shot, as a player meets one in play: never while the game stands still.
local function die()
  local hero = find("Hero:Player")
  if hero and not hero.Dead and time_scale() > 0 then hero:OnHit("Bullet", 1000000) end
end

--- From play, by the pause panel and its confirmation, to the menu.
function leave_to_menu()
  back_to_play(60)
  -- A tap while the settings are being applied opens nothing; the player taps again.
  wait_for(function()
    if reachable("ExitToMenu") then return true end
    if reachable("PauseButton") then tap("PauseButton") end
    wait(0.5)
    return reachable("ExitToMenu")
  end, 20)
  tap("ExitToMenu")
  tap("Yes", 2)
  wait_for(function() return scene() == "Menu" end, 20)
end

local function to_menu_and_back()
  leave_to_menu()
  back_to_play(120)
end

--- Plays at random for `options.seconds` of the simulated clock, from `options.seed`, on a screen of `options.size`.
--- Returns the samples of `stats()` it took every `options.sample` seconds.
function random_play(options)
  math.randomseed(options.seed or 1)
  local size = options.size or { 1280, 720 }
  local sample_every = options.sample or 60
  local samples = {}
  local ends = now() + options.seconds
  local next_sample = now() + sample_every
  local next_check = now() + 30
  local moves = 0
  back_to_play(120)
  stats()
  while now() < ends do
    local roll = math.random()
    if scene() == "Game" then
      if roll < 0.40 then
        tap_a_button()
      elseif roll < 0.55 then
        tap_anywhere(size)
      elseif roll < 0.75 then
        drag_somewhere(size)
      elseif roll < 0.90 then
        press_keys()
      elseif roll < 0.93 then
        suspend(1 + math.random() * 4)
      elseif roll < 0.95 then
        die()
      elseif roll < 0.965 then
        to_menu_and_back()
      else
        wait(math.random() * 5)
      end
    else
      if roll < 0.7 then tap_a_button() else back_to_play(120) end
    end
    moves = moves + 1
    wait(0.1 + math.random() * 0.6)
    check_sound_state(("after move %d at %.0f s"):format(moves, now()))
    if now() >= next_check then
      back_to_play(90)
      next_check = now() + 30 + math.random() * 60
    end
    if now() >= next_sample then
      local s = stats()
      s.at = now()
      samples[#samples + 1] = s
      print(("soak %.0f s: %d moves, %d objects, %.0f MiB, simulation %.2f ms (p99 %.2f)"):format(now(), moves,
        s.objects, s.memory_mib, s.simulation_ms, s.simulation_p99_ms))
      next_sample = now() + sample_every
    end
  end
  back_to_play(120)
  return samples
end

--- Fails if the later half of the samples of `field` holds more than the earlier half by more than `slack` (a
--- fraction) and `floor`, compared by their medians, since what a city holds swings with where the hero is: what a
--- run holds must level off, not climb.
function expect_levels_off(samples, field, slack, floor)
  if #samples < 4 then return end
  local function median(from, to)
    local values = {}
    for i = from, to do values[#values + 1] = samples[i][field] end
    table.sort(values)
    return values[(#values + 1) // 2]
  end
  local half = #samples // 2
  local early, late = median(1, half), median(half + 1, #samples)
  assert(late <= early * (1 + slack) + floor,
    ("%s climbs: a median of %.0f in the first half, %.0f in the second"):format(field, early, late))
end

--- The IDs of every item the shop sells, read in the city.
function all_item_ids()
  local ids = {}
  for _, item in ipairs(find_all("GameItem")) do ids[#ids + 1] = item.ID end
  table.sort(ids)
  return ids
end

--- `rich_profile` with every item of `ids` already bought once, for a run's `profile`.
function owning_profile(ids)
  local owned = {}
  for key, value in pairs(rich_profile) do owned[key] = value end
  for i, id in ipairs(ids) do
    owned["BoughtItemsKeys" .. (i - 1)] = id
    owned["BoughtItemsValues" .. (i - 1)] = 1
  end
  owned.BoughtItemsKeysLength = #ids
  owned.BoughtItemsValuesLength = #ids
  return owned
end
