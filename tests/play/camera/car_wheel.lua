-- The hero gets into a parked car by its get-in button: the feed names the model, only the car's controls show and
-- the chase camera takes over. Turning the wheel three quarters clockwise steers right by about half its range, the
-- wheel returns towards the middle when let go, and backing fast swings the camera round to look the way the car goes.

local function heading(object)
  local forward = object.Forward
  return math.deg(math.atan(forward.x, forward.z))
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local yard = vector(-150, 0, 10) -- the street where play begins
  local hero = get("Hero")
  hero.Position = yard + vector(3, 0.15, -3)
  local car = get("PoolManager"):GetFromPool("@templates/vehicles/saloon", yard + vector(6, 0.1, -5), { 0, 0.7071, 0, 0.7071 })
  local interactions = get("PlayerInteractionsManager")
  tap("GetInButton", 3)
  -- The feed names the model as the hero reaches for its door.
  assert(wait_for(function() return sees("Cervo") end, 2), "the feed names the car")
  wait_for(function() return interactions.sitInVehicle end, 8)
  local manager = get("CameraManager")
  local started = now()
  wait_for(function() return manager.currMode.Type == "ThirdPersonVehicle" and not manager.InTransition end, 2)
  print("the camera's blend into the car took", now() - started)
  assert(now() - started < 0.6, "the camera settles behind the car within about half a second")
  assert(active("Car") and not active("Character"), "only the car's panel is open")

  local input = get("InputManager")
  local centre = point_of("SteeringWheel")
  local radius = 110
  local finger = hold({ centre.x, centre.y + radius })
  local angle = 90
  while angle > -180 do
    local next = angle - 10
    local from = { math.cos(math.rad(angle)) * radius, math.sin(math.rad(angle)) * radius }
    local to = { math.cos(math.rad(next)) * radius, math.sin(math.rad(next)) * radius }
    drag(finger, { to[1] - from[1], to[2] - from[2] }, 0.02)
    angle = next
  end
  local steer = input:Axis("Horizontal")
  print("steering after three quarters of a turn", steer)
  expect_near(steer, 0.5, 0.04)

  local before = heading(car)
  hold("Gas")
  wait(1.5)
  shot("car_wheel.png")
  assert(heading(car) > before + 3, "the car turns right")
  release(finger)
  wait(0.5)
  assert(input:Axis("Horizontal") < steer * 0.5, "the wheel returns when let go")
  assert(input:Axis("Horizontal") > 0, "and eases back rather than snapping")
  release()

  -- Backing faster than "WhenRotateSpeed" (12 km/h) swings the camera round to look along the way the car goes.
  wait(1.5)
  local eye = get("ViewCamera")
  local brake = hold("Brake")
  local function travel()
    local from = car.Position
    wait(0.25)
    return car.Position - from
  end
  local backing = wait_for(function()
    local step, forward = travel(), car.Forward
    return -(step.x * forward.x + step.z * forward.z) / 0.25 * 3.6 > 16
  end, 8)
  assert(backing, "the car backs faster than 16 km/h")
  wait(2)
  local step = travel()
  local metres = math.sqrt(step.x ^ 2 + step.z ^ 2)
  local flat = math.sqrt(eye.Forward.x ^ 2 + eye.Forward.z ^ 2)
  local along = (eye.Forward.x * step.x + eye.Forward.z * step.z) / metres / flat
  print(string.format("backing at %.1f km/h, the view along the travel %.2f", metres / 0.25 * 3.6, along))
  assert(along > 0.8, "the camera looks along the travel")
  shot("car_reversing.png")
  release(brake)
end)
