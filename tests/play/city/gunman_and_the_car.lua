-- A violet gunman at war with the hero follows him into a car: once the hero sits at the wheel his driver's seat
-- stands for him among the gunman's targets and the saloon takes the rounds; out of it, the hero is the target again.

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local hero = get("Player")
  local players = get("PlayerManager")
  local yard = vector(-150, 0, 10) -- the street where play begins

  -- A saloon parked by the hero, its nose towards the street.
  local saloon = park_beside_hero({
    template = "saloon", at = yard, hero = vector(3, 0.15, -3), vehicle = vector(6, 0.1, -5),
    rotation = { 0, 0.7071, 0, 0.7071 },
  })
  -- He has the hero in his sights on foot; once the hero sits at the wheel, he takes up the driver instead.
  local gunman, smart = violet_gunman_before(saloon, 13)
  wait_for(function() return smart.Target == hero end, 5)
  local interactions = climb_in()
  local driver = players.PlayerAsTarget
  assert(driver ~= hero, "at the wheel the hero stands for himself no more")
  local body = saloon:find("Status"):find("VehicleStatus")
  wait_for(function() return smart:HasTarget(driver) end, 2)
  assert(not smart:HasTarget(hero), "the hero inside is no target of his own")
  -- The saloon is no armour: he shoots what is nearest of the car and its driver, and the car takes the rounds.
  local dents = body.Health.Current
  wait_for(function() return body.Health.Current < dents end, 8)
  print(string.format("at the wheel: %s is his target, the car %.0f -> %.0f", smart.Target.Object.Name, dents,
    body.Health.Current))
  assert(smart.Target == driver or smart.Target == body, "he fights the hero's car")
  get("CameraManager"):SetEnabled(false)
  local eye = get("Camera").Object
  eye.Position = saloon.Position + saloon.Right * 7 + vector(0, 3, 0) - saloon.Forward * 3
  eye:LookAt((saloon.Position + gunman.Position) * 0.5 + vector(0, 1, 0))
  frames(1)
  shot("city_gunman_and_the_saloon.png")
  get("CameraManager"):SetEnabled(true)

  -- Out of the car, the hero is his target again.
  assert(wait_for(function() return reachable("GetOutButton") end, 10), "no way out of the car")
  tap("GetOutButton", 3)
  wait_for(function() return not interactions.inVehicle and active(hero) end, 8)
  wait_for(function() return smart.Target == hero end, 5)
end)
