-- The get-in button offers the car beside the hero, and only while he may take it: a massacre task withdraws the
-- offer at the next look around, and so does walking 6 away from the car. Once he has left a car, the buttons
-- change only 5 s later. While the offer stands, the action button takes it too.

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

  local interactions = get("PlayerInteractionsManager")
  stick = hold("MoveStick")
  drag(stick, { 70, 0 })
  wait_for(function() return active("GetInButton") end, 5)
  release(stick)
  wait(0.5)
  tap("GetInButton")
  wait_for(function() return interactions.sitInVehicle end, 10)
  tap("Car/GetOutButton", 6)
  wait_for(function() return not interactions.inVehicle end, 3)
  local left = game_time()
  wait_for(function() return active("GetInButton") end, 7)
  local late = game_time() - left
  assert(late > 4.5, "the offer comes back 5 s after leaving, not after " .. late)

  -- The action button takes the car on offer, as the get-in button does.
  tap("OnGroundControls/Action")
  assert(wait_for(function() return interactions.inVehicle end, 10), "the action button gets in")
end)
