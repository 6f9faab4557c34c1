-- A robot in its car form chases the hero down the street; beside him it stops, unfolds over 3.54 s out of the car,
-- which goes back to its pool, and the robot then fights him. Its car had the robot's health, and the hero could
-- not take it.

run({ scene = "Game" }, function()
  wait(1)
  local hero = get("Player")
  to_the_open_square()
  local pool = get("PoolManager")
  local start = hero.Position + vector(0, 0.3, -30)
  local car = pool:GetFromPool("@templates/vehicles/robot_car", start, { 0, 0, 0, 1 })
  local body = car:find("DrivableCar")
  assert(not body.IsAbleToEnter, "a robot's car is not the hero's to take")
  expect_equal(car:find("Status"):find("VehicleStatus").HealthNow, 600) -- the robot's own health
  local autopilot = pool:GetFromPool("@templates/vehicles/transformer_autopilot", body.Position, { 0, 0, 0, 1 })
  autopilot:ChaseIn(body)
  wait(1)
  shot("vehicles_robot_car_coming.png")
  local robot = wait_for(function() return find("Robot(Clone)") end, 25)
  assert(robot, "beside the hero the robot comes out")
  local transformer = robot:find("Transformer")
  print(string.format("the robot unfolds %.1f m from the hero", distance(robot, hero)))
  assert(transformer.Transformating, "it unfolds out of the car")
  assert(not active(car), "and its car is gone")
  local function look_at_robot(name)
    local camera = get("Camera").Object
    camera.Position = robot.Position + vector(-7, 4.5, -7)
    camera:LookAt(robot.Position + vector(0, 1.5, 0))
    shot(name)
  end
  wait(1.2)
  look_at_robot("vehicles_robot_unfolding.png")
  wait_for(function() return not transformer.Transformating end, 3)
  assert(not transformer.IsCar, "it stands as a robot")
  wait(0.5)
  local npc = robot:find("HumanoidNPC")
  expect_equal(npc.CurrentControllerType, "Smart") -- and goes for the hero
  look_at_robot("vehicles_robot_standing.png")
end)
