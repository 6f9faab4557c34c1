-- A violet gunman at war with the hero meets him climbing into a tank: once the hero sits in it, the tank is armour,
-- so the gunman fights the tank itself and its hull takes the rounds, while the hero inside is no target of his
-- own; out of it, the hero is the target again.

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local hero = get("Player")
  local players = get("PlayerManager")
  local yard = vector(-150, 0, 10) -- the street where play begins
  local tank = park_beside_hero({
    template = "tank", at = yard, hero = vector(-2, 0.15, -8), vehicle = vector(2, 0.3, -8),
  })
  -- He stands ahead of the tank, in sight of the hero beside it.
  local gunman, smart = violet_gunman_before(tank, 14)
  assert(wait_for(function() return smart.Target == hero end, 5), "he takes the hero on foot for his target")

  local interactions = climb_in()
  local driver = players.PlayerAsTarget
  assert(driver ~= hero, "in the tank the hero stands for himself no more")
  local hull = tank:find("Status"):find("VehicleStatus")
  assert(wait_for(function() return smart.Target == hull end, 4), "he fights the tank, not its driver")
  assert(not smart:HasTarget(hero), "the hero inside is no target of his own")
  local before, unhurt = hull.Health.Current, hero.Health.Current
  assert(wait_for(function() return hull.Health.Current < before end, 10), "his rounds strike the hull")
  expect_equal(hero.Health.Current, unhurt)
  print(string.format("in the tank: his target is %s, the hull %.0f -> %.0f", smart.Target.Object.Name, before,
    hull.Health.Current))
  get("CameraManager"):SetEnabled(false)
  local eye = get("Camera").Object
  eye.Position = tank.Position + tank.Right * -9 + vector(0, 4, 0) - tank.Forward * 4
  eye:LookAt((tank.Position + gunman.Position) * 0.5 + vector(0, 1, 0))
  frames(1)
  shot("city_gunman_and_the_tank.png")
  get("CameraManager"):SetEnabled(true)

  -- Out of the tank, the hero is his target again.
  assert(wait_for(function() return reachable("GetOutButton") end, 10), "no way out of the tank")
  tap("GetOutButton", 3)
  wait_for(function() return not interactions.inVehicle and active(hero) end, 8)
  assert(wait_for(function() return smart.Target == hero end, 5), "out of the tank the hero is his target again")
end)
