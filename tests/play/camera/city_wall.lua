-- The hero walks up to a house on the boulevard and the player swings the view round, so that the house stands
-- behind him: the camera comes in to wait just in front of the wall rather than looking out from inside it; a car
-- backed against the same wall keeps its camera out of the wall too.

local facade = 12 -- the houses' front along the boulevard's north pavement, at z = 12

local function yaw()
  local forward = get("ViewCamera").Forward
  return math.deg(math.atan(forward.x, forward.z))
end

local function turn_to(wanted)
  for _ = 1, 40 do
    local off = (wanted - yaw() + 540) % 360 - 180
    if math.abs(off) < 2 then return end
    release(drag("LookPad", { math.max(-150, math.min(150, off * 3)), 0 }, 0.2))
    wait(0.1)
  end
  error("the view did not turn to " .. wanted)
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local hero = get("Hero")
  local camera = get("ViewCamera")
  local manager = get("CameraManager")
  hero.Position = vector(-150, 0, 4)
  wait(1)
  turn_to(0)
  local stick = hold("MoveStick")
  drag(stick, { 0, 80 }, 0.2)
  assert(wait_for(function() return get("Player").Position.z > facade - 0.5 end, 6), "the hero walks up to the house")
  wait(0.5)
  release(stick)
  turn_to(180)
  -- A short push turns the hero away from the wall.
  release(drag("MoveStick", { 0, 30 }, 0.1))
  local deepest = -99
  for _ = 1, 90 do
    frames(1)
    deepest = math.max(deepest, camera.Position.z - facade)
  end
  local look = manager.currMode.CameraTargetPoint
  print(string.format("look point %.2f from the wall, camera %.2f behind it, deepest %.2f into the wall",
    facade - look.z, manager.currMode.TargetDistance, deepest))
  assert(deepest < 0, "the camera went into the wall")
  expect_near(camera.Position.z, facade - 0.1, 0.06) -- it waits just in front of the wall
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
