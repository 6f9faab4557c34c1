-- The hero walks up to a house on the boulevard and the player swings the view round, so that the house stands
-- behind him: the camera comes in to "MinDistance" from the look point and no nearer, so the hero stays framed
-- over his shoulder, and the house it then stands in is not drawn over him; a car backed against the same wall
-- keeps its camera out of the wall.

local facade = 12 -- the houses' front along the boulevard's north pavement, at z = 12

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local hero = get("Hero")
  local camera = get("ViewCamera")
  local manager = get("CameraManager")
  hero.Position = vector(-150, 0, 4)
  wait(1)
  turn_view_to(0)
  local stick = hold("MoveStick")
  drag(stick, { 0, 80 }, 0.2)
  assert(wait_for(function() return get("Player").Position.z > facade - 0.5 end, 6), "the hero walks up to the house")
  wait(0.5)
  release(stick)
  turn_view_to(180)
  -- A short push turns the hero away from the wall.
  release(drag("MoveStick", { 0, 30 }, 0.1))
  local nearest = 99
  for _ = 1, 90 do
    frames(1)
    nearest = math.min(nearest, manager.currMode.TargetDistance)
  end
  local look = manager.currMode.CameraTargetPoint
  local head_room = distance(camera, get("Player"):find("head"))
  print(string.format("look point %.2f from the wall, camera %.2f behind it (nearest %.2f), %.2f from his head",
    facade - look.z, manager.currMode.TargetDistance, nearest, head_room))
  assert(facade - look.z < 1.0 + 0.35, "the hero stands with his back to the wall")
  assert(nearest > 1.0 - 0.02, "the camera came nearer than its minimum")
  expect_near(manager.currMode.TargetDistance, 1.0, 0.02)
  assert(head_room > 0.85, "the camera keeps clear of his head, " .. head_room)
  expect_near(camera.nearClipPlane, 0.07)
  shot("hero_back_to_wall.png")

  hero.Position = vector(-140, 0.15, 9.5)
  wait(0.5)
  local car = get("PoolManager"):GetFromPool("@templates/vehicles/saloon", vector(-138, 0.4, 9.4), { 0, 1, 0, 0 })
  tap("GetInButton", 3)
  assert(wait_for(function() return get("PlayerInteractionsManager").sitInVehicle end, 8), "the hero gets in")
  local brake = hold("Brake")
  wait(1)
  release(brake)
  deepest = -99
  for _ = 1, 120 do
    frames(1)
    deepest = math.max(deepest, camera.Position.z - facade)
  end
  print(string.format("the car's back %.2f from the wall, its camera at most %.2f into it", facade - car.Position.z, deepest))
  assert(deepest < 0, "the car's camera went into the wall")
  shot("car_back_to_wall.png")
end)
