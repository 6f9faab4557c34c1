-- Two Wheels, by touch: the ring at the night club starts it with no mark on the map; its 5 gems of advance pay for
-- the experience boost, which the shop leads the player to; any motorbike will do for the ride to the beach, and the
-- reward is paid without a pop-up.

run({ fresh = true, saves = NO_SALES }, function()
  enter_city()
  local manager = quests()
  local counters = get("PlayerInfoManager")
  local ring = quest_start("TwoWheels")
  assert(ring, "the ring stands by the night club")
  assert(not find("StartMarks/TwoWheels"), "the quest has no mark on the map")
  get("Hero").Position = ring.Position + vector(0, 0.2, -6) -- set-up: the hero is brought to the club
  wait(0.5)
  local gems = counters.Gems
  walk_to(ring.Position, function() return manager.ActiveQwestCount == 1 end, 30)
  read_dialogs()
  close_advert()
  wait_for(function() return time_scale() > 0 end, 3)
  expect_equal(manager.MarkedQwestName, "TwoWheels")
  expect_equal(counters.Gems, gems + 5) -- the advance
  assert(active("ShopButton/Highlight"), "the shop button glows")

  open_shop()
  tap("BONUSES")
  tap("ExpBoost")
  tap("Buy")
  expect_equal(counters.Gems, gems)
  wait_for(function() return manager.MarkedTaskIndex == 1 end, 3)
  close_shop()
  read_dialogs()

  -- Set-up: a motorbike stands at the kerb; the hero walks to it and gets on by touch.
  local bike = get_into_parked("motorbike")
  wait_for(function() return manager.MarkedTaskIndex == 2 end, 5)
  read_dialogs()

  -- Off the bike on the way: the quest goes back to taking one, and getting on again goes on with the ride.
  local interactions = get("PlayerInteractionsManager")
  wait_for(function() return reachable("GetOutButton") end, 8)
  tap("GetOutButton")
  wait_for(function() return not interactions.inVehicle end, 6)
  wait_for(function() return manager.MarkedTaskIndex == 1 end, 3)
  wait(1)
  walk_to(bike.Position, function() return reachable("GetInButton") end, 20)
  tap("GetInButton")
  wait_for(function() return interactions.inVehicle end, 8)
  wait_for(function() return manager.MarkedTaskIndex == 2 end, 5)
  read_dialogs()

  -- Set-up: the bike is put on the beach road short of the point, and ridden through it.
  local point = quest_target()
  bike.Position = point + vector(0, 0.5, -12)
  bike.EulerAngles = vector(0, 0, 0)
  wait(0.5)
  local money = counters.Money
  local gas = hold("Moto/Pedals/Gas")
  wait_for(function() return manager.ActiveQwestCount == 0 end, 10)
  release(gas)
  read_dialogs()
  close_advert()
  wait(1)
  assert(not active("QuestComplete/View"), "no pop-up for this one")
  expect_equal(counters.Money, money + 1000)
  assert(saved("v1_3_QwestStatus"):find("TwoWheels"), "the quest is saved as done")
  shot("quest_two_wheels_done.png")
end)
