-- In the city: walk up to a parked sports car, get in by touch and take it down the street on the car's own panel,
-- get out by touch, and have a patrol car with an officer at the wheel chase the hero down and let him out.

local function spawn(template, position)
  return get("PoolManager"):GetFromPool(template, position, { 0, 0, 0, 1 })
end

run({ scene = "Game" }, function()
  wait(1)
  local interactions = get("PlayerInteractionsManager")
  local hero = get("Player")
  local parking = vector(-72, 0.3, -78)
  interactions:TeleportPlayerToPosition(parking + vector(-4, 0, -2))
  wait(1.5) -- the sectors around the hero wake up, or a car placed there would be cleared at once
  local car = spawn("@templates/vehicles/sports", parking)
  wait(1.5)
  shot("vehicles_city_parked.png")

  local body = car:find("DrivableCar")
  walk_to(car.Position, function()
    local offered = interactions.LastDrivableVehicle
    return reachable("GetInButton") and offered ~= nil and offered.Object == car
  end, 15)
  tap("GetInButton")
  assert(wait_for(function() return interactions.sitInVehicle end, 8), "the hero takes the wheel")
  assert(body.IsDriven, "of the sports car")
  assert(active("Car/Pedals"), "the car's panel opens")
  hold("Car/Pedals/Gas")
  wait(3)
  print(string.format("in the city at %.0f km/h", body.Speed))
  shot("vehicles_city_driving.png")
  release()
  hold("Car/Pedals/Brake")
  wait_for(function() return body.Speed < 1 end, 10)
  release()
  tap("GetOutButton", 8)
  assert(wait_for(function() return not interactions.inVehicle end, 6), "the hero gets out")
  wait(1)
  assert(not body.IsDriven, "and has left the car")

  -- A patrol car comes from down the street, with an officer at the wheel.
  local start = hero.Position + vector(0, 0.3, 0)
  local police = spawn("@templates/vehicles/police", start + vector(0, 0, -28)):find("DrivableCar")
  local officer = get("PoolManager"):GetFromPool("@templates/vehicles/drivers/police", police.Position, { 0, 0, 0, 1 })
  officer:SeatIn(police)
  local autopilot = get("PoolManager"):GetFromPool("@templates/vehicles/pursuit_autopilot", police.Position, { 0, 0, 0, 1 })
  autopilot:ChaseIn(police)
  wait(0.5)
  local siren = police.Object:find("PoliceSiren") or get("PoliceSiren")
  assert(siren.Working, "an officer at the wheel runs the siren")
  local red = siren.RedLightOn
  wait(0.5)
  assert(siren.RedLightOn ~= red and siren.BlueLightOn == red, "the roof lamps take turns every half second")
  wait(1)
  local function look_at_police(name)
    local camera = get("Camera").Object
    camera.Position = police.Position - police.Object.Forward * 9 + police.Object.Right * 3 + vector(0, 3.5, 0)
    camera:LookAt(police.Position + vector(0, 0.8, 0))
    shot(name)
  end
  print(string.format("the patrol car comes at %.0f km/h", police.Speed))
  look_at_police("vehicles_police_coming.png")
  wait_for(function() return not autopilot.IsWorking end, 20)
  print(string.format("the patrol car stopped %.1f m from the hero", distance(police, hero)))
  assert(distance(police, hero) < 20, "it stops beside the hero")
  wait(3.5)
  assert(not siren.Working and not siren.RedLightOn and not siren.BlueLightOn, "once the officer is out, siren and lamps stop")
  look_at_police("vehicles_police_stopped.png")
end)
