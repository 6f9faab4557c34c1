-- Achievements that keep lists and time across restarts, by touch: half a minute at a taxi's wheel counts about 30 of
-- the 600 seconds, however long the pause after it; a listed car taken twice, and again after a restart, counts once;
-- and two drownings count one kind of death and two deaths.

--- Opens the pause panel's list of achievements and reads the four rows this script follows.
local function read_rows()
  tap("PauseButton")
  wait_for(function() return active("PausePanel") end, 2)
  open_achievements()
  local rows = {
    taxi = achievement_progress("NIGHT SHIFT"),
    cars = achievement_progress("JOYRIDER"),
    kinds = achievement_progress("HARD LESSONS"),
    deaths = achievement_progress("BACK ON YOUR FEET"),
  }
  show(rows)
  return rows
end

local function close_rows()
  tap("AchievementsWindow/Frame/Close", 2)
  tap("PausePanel/Buttons/Resume", 2)
  wait_for(function() return time_scale() > 0 end, 3)
end

--- Gets out of the car he drives, by touch, and waits until he stands beside it and the door has shut behind him.
--- Returns the game time at which the taxi's clock stopped.
local function get_out()
  local interactions = get("PlayerInteractionsManager")
  local shift = get("NightShift:TaxiDriverAchievement")
  wait_for(function() return interactions.sitInVehicle end, 8)
  tap("GetOutButton", 8)
  wait_for(function() return not shift.isTimerOn end, 5)
  local stopped = game_time()
  wait_for(function() return not interactions.inVehicle and reachable("MoveStick") end, 8)
  return stopped
end

--- Set-up: a taxi stands empty in the boulevard's near lane a few steps along from the hero; he walks to it and gets in
--- by touch. Returns the taxi.
local function taxi_at_the_kerb()
  local at = get("Hero").Position
  local taxi = spawn("templates/vehicles/taxi", vector(at.x + 8, 0.5, at.z > 0 and 4 or -4), vector(0, 90, 0))
  wait(1)
  walk_up_and_get_in(taxi)
  return taxi
end

run({ fresh = true, saves = NO_SALES, profile = { MoneyPlayerInfo = 3000 } }, function()
  enter_city()
  local shift = get("NightShift:TaxiDriverAchievement")
  local joyrider = get("Joyrider:CarThiefAchievement")
  expect_equal(#joyrider.carsYouNeed, 3)

  -- Set-up: a taxi stands empty at the kerb. He gets in, drives off and stops, half a minute at the wheel in all.
  local taxi = taxi_at_the_kerb()
  local from, seated = game_time(), 600 - shift.timeLeft
  assert(shift.isTimerOn and seated < 3, "the taxi's clock runs from getting in")
  local parked = taxi.Position
  local foot = hold("Car/Pedals/Gas")
  wait(3)
  release(foot)
  assert(distance(taxi.Position, parked) > 5, "the taxi was driven")
  foot = hold("Car/Pedals/Brake")
  wait(1)
  release(foot)
  wait_for(function() return game_time() - from >= 30 end, 40)
  local ridden = seated + get_out() - from
  assert(ridden >= 30 and ridden < 36, "half a minute at the wheel, and the doors")
  expect_near(600 - shift.timeLeft, ridden, 0.05)
  wait(1)
  expect_near(600 - shift.timeLeft, ridden, 0.05) -- on foot the clock stands

  -- He takes the same taxi again: that kind is counted once.
  walk_up_and_get_in(taxi)
  wait(1)
  get_out()
  expect_equal(joyrider.achiveCounter, 1)
  local driven = 600 - shift.timeLeft

  -- A pause of twenty seconds adds nothing.
  tap("PauseButton")
  wait_for(function() return active("PausePanel") end, 2)
  wait(20)
  tap("PausePanel/Buttons/Resume", 2)
  wait_for(function() return time_scale() > 0 end, 3)
  expect_near(600 - shift.timeLeft, driven, 0.01)
end)

run(function()
  enter_city()
  local rows = read_rows()
  local taxi = tonumber(rows.taxi:match("^(%d+)/600$"))
  assert(taxi and taxi >= 30 and taxi <= 40, "about half a minute of taxi time is kept, not " .. rows.taxi)
  expect_equal(rows.cars, "1/3")
  close_rows()

  -- After the restart the same kind of car still counts once, and the list keeps the two kinds still wanted.
  taxi_at_the_kerb()
  get_out()
  expect_equal(get("Joyrider:CarThiefAchievement").achiveCounter, 1)
end)

run(function()
  enter_city()
  expect_equal(profile("JoyriderCarsListLength"), 2) -- the two kinds still wanted
  local rows = read_rows()
  expect_equal(rows.cars, "1/3")
  expect_equal(rows.kinds, "0/5")
  expect_equal(rows.deaths, "0/10")
  close_rows()

  -- Twice he walks off the eastern quay and swims until he drowns, every offer of help declined; the second time
  -- from the port where the first left him. Tiring, he makes back for the quay, whose wall he cannot climb.
  local hero = get("Hero:Player")
  local deaths = get("BackOnYourFeet:DieAchievment")
  get("PlayerInteractionsManager"):TeleportPlayerToPosition(get("Port1").Position) -- set-up: brought to the quay
  wait(1)
  for drowning = 1, 2 do
    local stick = thumb_on_stick()
    local quay = get("Hero").Position
    local sea = quay + vector(40, 0, 0)
    wait_for(function()
      stick.towards(sea)
      return hero.IsSwiming
    end, 15)
    wait(2)
    assert(wait_for(function()
      if reachable("No") then
        stick.towards(nil)
        tap("No") -- the breath's and the hospital's offers
      elseif not hero.Dead then
        stick.towards(quay)
        assert(hero.IsSwiming, "in the water until he drowns")
      end
      return hero.Dead
    end, 300), "he drowns, drowning " .. drowning)
    stick.release()
    wait_for(function()
      if reachable("No") then tap("No") end
      return not hero.Dead and not active("DeathPanel") and reachable("MoveStick")
    end, 30)
    wait(1)
    assert(not hero.IsSwiming, "back on the quay after drowning " .. drowning)
    -- The death is told to the achievements once the screen has faded back in.
    wait_for(function() return deaths.achiveCounter == drowning end, 5)
  end
  rows = read_rows()
  expect_equal(rows.kinds, "1/5")
  expect_equal(rows.deaths, "2/10")
  shot("achievements_saved_lists.png")
end)
