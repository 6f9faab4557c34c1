-- In a car only the car's controls show and the chase camera takes over. Turning the wheel three quarters clockwise
-- steers right by about half its range, and the wheel returns towards the middle when let go.

local function heading(object)
  local forward = object.Forward
  return math.deg(math.atan(forward.x, forward.z))
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return reachable("MoveStick") and find("Player") end, 8)
  local player = get("Player")
  local car = get("PoolManager"):GetFromPool("@templates/vehicles/saloon", player.Position + player.Right * 4 + vector(0, 0.3, 0),
    { 0, 0, 0, 1 })
  wait(1)
  car:find("DrivableCar"):Drive()
  local manager = get("CameraManager")
  local started = now()
  wait_for(function() return manager.currMode.Type == "ThirdPersonVehicle" and not manager.InTransition end, 2)
  print("the camera's blend into the car took", now() - started)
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
end)
