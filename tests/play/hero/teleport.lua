-- A teleport leaves nothing of the old place behind: a swimmer taken to the street walks there, no longer in the water,
-- and a hero flying above the rooftops arrives across the city, not held back at the first wall in between.

run({ scene = "Game", fresh = true }, function()
  settle_in_city()
  local hero = get("Hero:Player")
  local interactions = get("PlayerInteractionsManager")
  get("Hero").Position = vector(460, 0.5, 0) -- over the eastern sea
  wait_for(function() return hero.IsSwiming end, 6)
  wait(0.5)

  local street = vector(-150, 0.3, 10)
  interactions:TeleportPlayerToPosition(street)
  wait(1)
  assert(not hero.IsSwiming, "on dry land, no longer swimming")
  assert(distance(get("Hero").Position, street) < 1.5, "where he was sent")
  local stick = hold("MoveStick")
  drag(stick, { 0, 70 })
  wait(0.5)
  expect_equal(get("Hero:AnimationController").CurAnimState, "Move")
  release(stick)

  -- In the air, low among the blocks, to a place several streets away.
  local controller = get("Hero:AnimationController")
  controller.UseSuperFly = true -- as the flight power does
  tap("Fly", 2)
  wait_for(function() return hero.State == "Fly" end, 1)
  wait(0.5)
  local far = vector(-20, 6, 60)
  interactions:TeleportPlayerToPosition(far)
  wait_for(function() return distance(get("Hero").Position, far) < 1 end, 1)
  wait(0.3)
  local off = distance(get("Hero").Position, far)
  assert(off < 3, "still there, not pulled back to a wall in between: " .. off .. " units from the spot")
  shot("hero_teleported_in_flight.png")
end)
