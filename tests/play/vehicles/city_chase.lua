-- In the city: take a parked saloon round the block on the car's own panel, and have a patrol car with an officer
-- at the wheel chase the hero down and let him out.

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
  body:Drive()
  wait(0.5)
  assert(active("Car/Pedals"), "the car's panel opens")
  hold("Car/Pedals/Gas")
  wait(3)
  print(string.format("in the city at %.0f km/h", body.Speed))
  shot("vehicles_city_driving.png")
  release()
  hold("Car/Pedals/Brake")
  wait_for(function() return body.Speed < 1 end, 10)
  release()
  body:GetOut()
  wait(2.5)
  assert(not body.IsDriven, "the hero has left the car")

  -- A patrol car comes from down the street, with an officer at the wheel.
  local start = hero.Position + vector(0, 0.3, 0)
  local police = spawn("@templates/vehicles/police", start + vector(0, 0, -28)):find("DrivableCar")
  local officer = get("PoolManager"):GetFromPool("@templates/vehicles/drivers/police", police.Position, { 0, 0, 0, 1 })
  officer:SeatIn(police)
  local autopilot = get("PoolManager"):GetFromPool("@templates/vehicles/pursuit_autopilot", police.Position, { 0, 0, 0, 1 })
  autopilot:ChaseIn(police)
  wait(0.5)
  shot("vehicles_police_coming.png")
  wait_for(function() return not autopilot.IsWorking end, 20)
  print(string.format("the patrol car stopped %.1f m from the hero", distance(police, hero)))
  assert(distance(police, hero) < 20, "it stops beside the hero")
  wait(1)
  shot("vehicles_police_stopped.png")
end)
