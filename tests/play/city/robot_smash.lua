-- A robot that unfolds beside the hero smashes the ground at his feet: the blast hurts him and throws him down,
-- while the robot itself stands unharmed in it.

run({ scene = "Game" }, function()
  wait(1)
  local hero = get("Player")
  to_the_open_square()
  local pool = get("PoolManager")
  local car = pool:GetFromPool("@templates/vehicles/robot_car", hero.Position + vector(0, 0.3, -30), { 0, 0, 0, 1 })
  local body = car:find("DrivableCar")
  pool:GetFromPool("@templates/vehicles/transformer_autopilot", body.Position, { 0, 0, 0, 1 }):ChaseIn(body)
  local robot = wait_for(function() return find("Robot(Clone)") end, 25)
  local status = robot:find("HumanoidStatusNPC")
  -- Whatever else knocks into him on the square meanwhile, what counts is his health as the blast goes off.
  local health, now_health = hero.Health.Current, hero.Health.Current
  local blast = wait_for(function()
    health, now_health = now_health, hero.Health.Current -- the blast may hurt him in the frame it shows
    return find("SmashExplosion(Clone)")
  end, 25)
  assert(blast, "the robot smashes")
  wait_for(function() return hero.Health.Current < health end, 2)
  assert(hero.Health.Current < health, "the smash hurts the hero")
  print(string.format("one smash deals %.0f to the hero, who had %.0f health", hero.LastDamage, health))
  expect_equal(hero.LastDamageType, "Explosion")
  assert(hero.LastDamage < 0.5 * hero.Health.Max, "one smash does not kill a fit hero")
  expect_equal(status.Health.Current, status.Health.Max)
  local camera = get("Camera").Object
  camera.Position = robot.Position + vector(-7, 4.5, -7)
  camera:LookAt(robot.Position + vector(0, 1.5, 0))
  frames(1)
  shot("city_robot_smash.png")
end)
