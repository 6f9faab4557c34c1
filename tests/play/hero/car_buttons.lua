-- The get-in button offers the car beside the hero, and only while he may take it: a massacre task withdraws the
-- offer at the next look around, and so does walking 6 away from the car.

run({ scene = "Game" }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  get("PlayerInteractionsManager"):TeleportPlayerToPosition(vector(-8, 0.3, 12))
  wait(1.5)
  local car = get("PoolManager"):GetFromPool("@templates/vehicles/saloon", vector(-6.4, 0.3, 12.6), { 0, 0, 0, 1 })
  wait_for(function() return active("GetInButton") end, 3)
  expect_equal(get("GetInButton/Icon:Image").icon, "car")

  local quests = get("GameEventManager")
  quests.MassacreTaskActive = true
  wait_for(function() return not active("GetInButton") end, 0.5)
  assert(not active("Car/GetOutButton"))
  quests.MassacreTaskActive = false
  wait_for(function() return active("GetInButton") end, 0.5)

  local hero = get("Hero")
  local stick = hold("MoveStick")
  drag(stick, { -70, 0 })
  wait_for(function() return distance(hero, car) >= 6 end, 5)
  release(stick)
  wait_for(function() return not active("GetInButton") end, 0.5)
end)
