-- A get-in tapped as the thumb comes off the stick: the fading move input of the stick just let go does not stop the
-- walk to the door, and the hero gets in. A fresh push on the stick during the walk still ends it.

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local yard = vector(-150, 0, 10) -- the street where play begins
  local hero = get("Hero")
  local player = get("Hero:Player")
  local interactions = get("PlayerInteractionsManager")
  hero.Position = yard + vector(3, 0.15, -3)
  get("PoolManager"):GetFromPool("@templates/vehicles/saloon", yard + vector(6, 0.1, -5), { 0, 0.7071, 0, 0.7071 })
  wait_for(function() return reachable("GetInButton") end, 8)

  -- A walk cut short by the stick, pushed again.
  tap("GetInButton")
  wait_for(function() return player.MoveToCar end, 1)
  frames(10)
  local stick = hold("MoveStick")
  drag(stick, { 0, -40 }, 0.1)
  wait_for(function() return not player.MoveToCar end, 1)
  release(stick)
  wait(0.6)
  assert(not interactions.inVehicle, "the push ended the walk")

  -- The thumb lets go of the stick and taps the get-in at once.
  stick = hold("MoveStick")
  drag(stick, { 0, 60 }, 0.1)
  wait(0.3)
  release(stick)
  tap("GetInButton", 2)
  frames(12)
  assert(player.MoveToCar or interactions.inVehicle, "the stick let go does not stop the walk to the door")
  wait_for(function() return interactions.sitInVehicle end, 8)
end)
