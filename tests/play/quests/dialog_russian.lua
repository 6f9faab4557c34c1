-- A dialog in Russian, by touch: the first quest's start stops the traffic, the line grows a whole letter a frame, a
-- tap finishes it and the next moves on; after the last line the city runs again, and at the bus stop the task's own
-- dialog does the same, after which the HUD is back. At the end the pop-up over the last dialog is closed first, and
-- the city stands until the dialog is read too.

--- The texts of the dialog's line and its speaker.
local function line() return get("DialogPanel/Card/Line:Text").text end

--- Where each of `cars` stands.
local function positions(cars)
  local at = {}
  for i, car in ipairs(cars) do at[i] = car.Object.Position end
  return at
end

--- Whether any of `cars` that is still about has left where it stood.
local function moved(cars, stood)
  for i, car in ipairs(cars) do
    if car.Object.IsActive and distance(car.Object.Position, stood[i]) > 0.5 then return true end
  end
  return false
end

--- Reads one line as a player does: watches it grow, taps once to finish it and once more to go on.
local function read_line()
  local shown = line()
  frames(1)
  local grown = line()
  assert(utf8.len(grown) == utf8.len(shown) + 1, "one whole letter a frame: '" .. shown .. "' then '" .. grown .. "'")
  tap("DialogPanel/Shade")
  frames(1)
  local whole = line()
  frames(3)
  assert(line() == whole and utf8.len(whole) > utf8.len(grown), "a tap completes the line")
  tap("DialogPanel/Shade")
  frames(2)
end

run({ fresh = true, language = "ru", profile = { MoneyPlayerInfo = 3000 } }, function()
  enter_city()
  local manager = quests()
  local start = quest_start("FirstPatrol")
  walk_until(start.Position, function() return manager.ActiveQwestCount == 1 end, 40)
  close_advert()
  assert(dialog_showing(), "the quest opens with a dialog")
  expect_equal(time_scale(), 0)
  local cars = find_all("TrafficDriver")
  assert(#cars > 0, "there is traffic in the streets")
  local stood = positions(cars)
  wait(0.5)
  for i, car in ipairs(cars) do expect_near(car.Object.Position, stood[i], 0.01) end -- the traffic stands still
  shot("dialog_russian.png")
  assert(line():find("[\208\209]"), "the line is in Russian: " .. line())
  local lines = 0
  while dialog_showing() do
    assert(lines < 8, "the dialog would not end")
    read_line()
    lines = lines + 1
  end
  expect_equal(lines, 4)
  wait_for(function() return time_scale() > 0 end, 2)
  wait_for(function() return moved(cars, stood) end, 5) -- and runs again
  assert(reachable("MoveStick") and reachable("PauseButton"), "the HUD is back")

  walk_until(quest_target, function() return manager.MarkedTaskIndex ~= 0 end, 60)
  assert(dialog_showing() and time_scale() == 0, "the bus stop's dialog stops the city again")
  while dialog_showing() do read_line() end
  wait_for(function() return time_scale() > 0 end, 2)
  frames(5)
  assert(reachable("MoveStick") and reachable("PauseButton"), "and the HUD is back after it")

  -- The end: the captain's last words and the pop-up over them hold the city until both are closed. The pop-up
  -- covers the dialog, so a player closes it first.
  follow_quest(function() return manager.ActiveQwestCount == 0 end)
  close_advert()
  wait_for(function() return reachable("QuestComplete/View/Card/Buttons/Ok") end, 5)
  assert(dialog_showing() and not reachable("DialogPanel/Shade"), "the pop-up lies over the end dialog")
  expect_equal(get("QuestComplete/View/Card/Title:Text").text, "Задание выполнено")
  wait(0.5)
  shot("dialog_russian_end.png")
  expect_equal(time_scale(), 0)
  tap("QuestComplete/View/Card/Buttons/Ok")
  cars = find_all("TrafficDriver")
  stood = positions(cars)
  wait(0.5)
  assert(dialog_showing() and time_scale() == 0, "the end dialog still holds the city")
  for i, car in ipairs(cars) do expect_near(car.Object.Position, stood[i], 0.01) end
  read_dialogs()
  wait_for(function() return time_scale() > 0 end, 2)
  wait_for(function() return sees("«Первый патруль» выполнено!") end, 3)
end)
