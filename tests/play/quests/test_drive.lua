-- Test Drive, the phone call that lends a car: a second's wait before the city gives this branch, and the launch's
-- date draws the sports car. Answered by touch, the call sends the hero across the city to Milo's garage on the
-- docks; there the sports car stands on the open apron, pointed out on the map and the screen. Left far behind, it
-- is taken away, and stands there again when the hero is back; he walks to it and gets in. He takes it round to the
-- slipway and back, walks into the garage's yard, and the car goes back to Milo, who offers it cheap.

run({ fresh = true, date = "2030-06-13T12:00:00+00:00", saves = NO_SALES,
      profile = { MoneyPlayerInfo = 30000, LvLPlayerInfo = 6 } }, function()
  wait(1)
  enter_city()
  local manager = quests()
  local counters = get("PlayerInfoManager")
  local interactions = get("PlayerInteractionsManager")
  local source = get("Spontaneous:StartSpontaiousQuest")
  expect_equal(source.BranchName, "TestDrive")
  expect_equal(source.RewardCarID, 602) -- the sports car

  answer_the_call("TestDrive")
  take_up_rifle(2) -- for the docks' crews, should they set upon him

  -- He runs along the streets to the docks' western street, and through the yard to Milo.
  run_along_streets(vector(214, 0.3, -257), function() return manager.MarkedTaskIndex == 1 end, 240)
  follow_quest(function() return manager.MarkedTaskIndex == 1 end, 60)
  read_dialogs()
  close_advert()

  -- The car stands where it can be reached, near the hero, and everything points at it.
  local car = manager.MarkedTarget
  assert(car ~= nil, "the task marks Milo's car")
  expect_equal(car.Name, "Arancione(Clone)") -- the sports car's model
  local hero = get("Hero")
  local apart = distance(car, hero)
  assert(apart < 50, "the car stands " .. apart .. " m off, where the traffic would take it away")
  wait(0.5)
  assert(get("DirectionArrow").Object.IsActive, "the arrow over the hero points at the car")
  assert(active("ScreenMarks/QuestArrow"), "and so does the screen's mark")
  shot("quest_test_drive_car.png")

  -- Left far behind, the car is taken back by the city, and the arrow leads to where it stood; once the hero is
  -- near again it stands there again. He runs off across the city to the square, and back.
  local spot = car.Position
  local function spot_marked() return manager.MarkedTarget ~= nil and manager.MarkedTarget.Name == "QuestCarSpot" end
  run_along_streets(vector(-76, 0.3, -80), spot_marked, 240)
  wait_for(spot_marked, 15)
  expect_near(manager.MarkedTarget.Position, spot, 2)
  run_along_streets(vector(214, 0.3, -257), nil, 240) -- back by the docks' western street, the way he came
  car = wait_for(function()
    local target = manager.MarkedTarget
    return target ~= nil and target.Name == "Arancione(Clone)" and target
  end, 15)
  expect_near(car.Position, spot, 2)
  expect_equal(manager.MarkedTaskIndex, 1)
  -- From there the apron lies open before him, and he walks straight across it to the car.
  walk_to(function() return car.Position end, function()
    local offered = interactions.LastDrivableVehicle
    return reachable("GetInButton") and offered ~= nil and distance(offered.Object, car) < 0.1
  end, 180)
  tap("GetInButton")
  wait_for(function() return interactions.inVehicle end, 8)
  wait_for(function() return manager.MarkedTaskIndex == 2 end, 5)
  read_dialogs()

  --- Set-up: the car, with the hero at the wheel, is put on the road a little short of `point`, facing `heading`.
  local function bring_car(point, heading)
    car.Position = point - heading * 14 + vector(0, 0.5, 0)
    car.EulerAngles = vector(0, math.deg(math.atan(heading.x, heading.z)), 0)
    wait(0.5)
  end
  -- Round to the slipway, driven through its point.
  bring_car(quest_target(), vector(1, 0, 0))
  local gas = hold("Car/Pedals/Gas")
  wait_for(function() return manager.MarkedTaskIndex == 3 end, 8)
  release(gas)
  read_dialogs()

  -- Back at the garage: out of the car, and on foot into the yard.
  bring_car(quest_target() + vector(30, 0, 0), vector(1, 0, 0))
  local brake = hold("Car/Pedals/Brake")
  wait(1.5)
  release(brake)
  tap("GetOutButton", 6)
  wait_for(function() return not interactions.inVehicle end, 6)
  expect_equal(manager.MarkedTaskIndex, 3) -- leaving the car here is no fault
  follow_quest(function() return manager.ActiveQwestCount == 0 end, 90)
  read_dialogs()
  close_advert()
  assert(not car.IsActive, "Milo has his car back")

  -- Milo's offer: the car for less than the shop asks, paid in money.
  wait_for(function() return reachable("QuestComplete/View/Card/Buttons/Buy") end, 5)
  shot("quest_test_drive_offer.png")
  local money = counters.Money
  tap("QuestComplete/View/Card/Buttons/Buy")
  wait_for(function() return bought_amount(602, true) == 1 end, 3)
  expect_equal(counters.Money, money - 18000) -- 120 gems at a tenth of their price, a gem at 500
  assert(not reachable("QuestComplete/View/Card/Buttons/Buy"), "the offer is taken once")
  tap("QuestComplete/View/Card/Buttons/Ok")
  read_dialogs()
  wait_for(function() return time_scale() > 0 end, 3)
  assert(saved("v1_3_QwestStatus"):find("TestDrive"), "the call's quest is saved as done")
end)
