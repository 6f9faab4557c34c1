-- In his robot form the hero folds into his car by touch: "Action" starts the change, a second tap within the second
-- does nothing, the car drives, has one health with the robot, and "Action" unfolds him again beside it.

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local players = get("PlayerManager")
  get("Hero").Position = vector(-150, 0.15, 2)
  wait(0.5)
  players:SwitchPlayer("@templates/hero/hero_robot")
  wait(1.5)
  local robot = players.Player.Object
  local transformer = robot:find("Transformer")
  assert(reachable("OnGroundControls/Transformation"), "the robot has its transformation button")
  expect_equal(get("CameraManager").currMode.Object.Name, "ThirdPerson") -- the big forms' camera, further back
  shot("vehicles_hero_robot.png")

  tap("OnGroundControls/Transformation")
  wait(0.2)
  assert(transformer.Transformating, "the robot starts to fold")
  tap("OnGroundControls/Transformation") -- a second try within the second changes nothing
  wait(1.5)
  local camera = get("Camera").Object
  shot("vehicles_hero_robot_folding.png")
  wait_for(function() return transformer.IsCar and not transformer.Transformating end, 5)
  local car = transformer.Car
  assert(car and active(car), "the hero is a car")
  local interactions = get("PlayerInteractionsManager")
  assert(interactions.inVehicle, "and at its wheel")
  wait(1)
  local gas = hold("Car/Pedals/Gas", 2)
  local from = car.Position
  wait(2.5)
  release(gas)
  local driven = distance(from, car.Position)
  print(string.format("the robot's car drove %.1f m", driven))
  assert(driven > 8, "the car form drives")
  shot("vehicles_hero_robot_car.png")

  -- One health for both forms: a hit on the car is the robot's, and what the robot loses the car has lost.
  local function robot_health() return players.Player.Health.Current end
  local status = car:find("Status"):find("VehicleStatus")
  expect_equal(status.HealthNow, robot_health())
  local before = robot_health()
  status:Hit(30)
  print(string.format("hit for 30: robot %.0f -> %.0f, car %.0f", before, robot_health(), status.HealthNow))
  assert(robot_health() < before - 20, "the car's wound is the robot's")
  expect_equal(status.HealthNow, robot_health())
  players.Player:AddHealth(-10)
  expect_equal(status.HealthNow, robot_health())
  local brake = hold("Car/Pedals/Brake")
  wait(2)
  release(brake)

  tap("Car/Transformation", 2)
  wait(0.2)
  assert(transformer.Transformating, "at the wheel the same button unfolds him")
  wait_for(function() return not transformer.IsCar and not transformer.Transformating end, 6)
  assert(not interactions.inVehicle, "he stands as a robot again")
  assert(not active(car), "and the car has gone back")
  local left = robot_health()
  status:Hit(50)
  expect_equal(robot_health(), left) -- the pooled car's hits are its own

  -- Folded again, the car's end is the robot's.
  wait(1)
  tap("OnGroundControls/Transformation")
  wait_for(function() return transformer.IsCar and not transformer.Transformating end, 6)
  car = transformer.Car
  status = car:find("Status"):find("VehicleStatus")
  expect_equal(status.HealthNow, robot_health())
  status:Hit(robot_health() + 10)
  wait(0.5)
  assert(players.Player.Dead, "the robot dies with its car")
  assert(not active(car), "which is gone")
  shot("vehicles_hero_robot_wrecked.png")
  shot("vehicles_hero_robot_back.png")
end)
