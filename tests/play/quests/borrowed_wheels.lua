-- Borrowed Wheels, a vehicle quest played by touch: only a delivery van will do; getting out on the way sends the hero
-- back to take one again; the van is driven to the west crossing and left in the precinct's yard, and the hero walks
-- off with the gems.

run({ fresh = true, saves = NO_SALES }, function()
  enter_city()
  local manager = quests()
  play_first_patrol()
  walk_to(quest_start("BorrowedWheels").Position, function() return manager.ActiveQwestCount == 1 end, 60)
  read_dialogs()
  close_advert()
  wait_for(function() return time_scale() > 0 end, 3)
  expect_equal(manager.MarkedQwestName, "BorrowedWheels")
  local interactions = get("PlayerInteractionsManager")
  expect_equal(manager.MarkedTaskIndex, 0)

  -- The motorbike at the kerb is the wrong model: riding it changes nothing.
  walk_to(get("MotoCrosser(Clone)").Position, function() return reachable("GetInButton") end, 20)
  tap("GetInButton")
  wait_for(function() return interactions.inVehicle end, 6)
  wait(1)
  expect_equal(manager.MarkedTaskIndex, 0)
  tap("GetOutButton", 6)
  wait_for(function() return not interactions.inVehicle end, 6)

  -- Set-up: a delivery van stands empty at the kerb, and the hero walks to it and takes it by touch.
  local van = get_into_parked("van", "Van(Clone)")
  wait_for(function() return manager.MarkedTaskIndex == 1 end, 5)
  read_dialogs()
  expect_equal(manager.MarkedTaskIndex, 1)

  -- Out of the van on the way: the quest goes back to taking one.
  tap("GetOutButton", 6)
  wait_for(function() return not interactions.inVehicle end, 6)
  wait_for(function() return manager.MarkedTaskIndex == 0 end, 3)
  walk_to(van.Position, function() return reachable("GetInButton") end, 20)
  tap("GetInButton")
  wait_for(function() return interactions.inVehicle end, 8)
  wait_for(function() return manager.MarkedTaskIndex == 1 end, 5)
  read_dialogs()

  --- Set-up: the van, with the hero at the wheel, is put on the road a little short of `point`, facing it.
  local function bring_van(point, short)
    local from = point + vector(0, 0.5, -short)
    van.Position = from
    van.EulerAngles = vector(0, 0, 0)
    wait(0.5)
  end
  -- A short drive through the west crossing.
  local function drive_through_the_crossing()
    bring_van(quest_target(), 14)
    local gas = hold("Car/Pedals/Gas")
    wait_for(function() return manager.MarkedTaskIndex == 2 end, 8)
    release(gas)
    read_dialogs()
  end
  local function stop_and_get_out()
    local brake = hold("Car/Pedals/Brake")
    wait(1.5)
    release(brake)
    tap("GetOutButton", 6)
    wait_for(function() return not interactions.inVehicle end, 6)
  end
  drive_through_the_crossing()
  shot("quest_van_driven.png")

  -- Left short of the precinct, well out of its range: back to taking a van.
  bring_van(quest_target() + vector(0, 0, -25), 0)
  stop_and_get_out()
  wait_for(function() return manager.MarkedTaskIndex == 0 end, 3)
  assert(exists(van) and van.IsActive, "the van stays where it was left")
  walk_to(van.Position, function() return reachable("GetInButton") end, 20)
  tap("GetInButton")
  wait_for(function() return interactions.inVehicle end, 8)
  wait_for(function() return manager.MarkedTaskIndex == 1 end, 5)
  read_dialogs()
  drive_through_the_crossing()

  -- Left in the precinct's yard: the van stays behind, and the quest is done.
  bring_van(quest_target(), 9)
  local gas = hold("Car/Pedals/Gas")
  wait(1)
  release(gas)
  read_dialogs() -- a van that rolls quicker reaches the yard before the brake
  stop_and_get_out()
  wait_for(function() return manager.ActiveQwestCount == 0 end, 8)
  read_dialogs()
  close_advert()
  assert(saved("v1_3_QwestStatus"):find("BorrowedWheels"), "the quest is saved as done")
  shot("quest_van_left.png")
  tap("QuestComplete/View/Card/Buttons/Ok", 5)
  read_dialogs()
  wait_for(function() return time_scale() > 0 end, 3)
  expect_equal(get("PlayerInfoManager").Gems, 15)
  assert(not exists(van) or not van.IsActive, "the van is taken off the street")
  assert(get("Hero").IsActive and not interactions.inVehicle, "the hero walks on")
end)
