-- Take the wheel of a saloon on the proving ground: on its pedals and steering wheel, pull away through the gears and
-- over a raised pavement, brake, turn at a junction's pace, and get out. Prints the car's pull and its stopping distance.

local function follow(car, side)
  local camera = get("Camera").Object
  camera.Position = car.Position + car.Forward * -9 + car.Right * (side or 0) + vector(0, 3.5, 0)
  camera:LookAt(car.Position + vector(0, 1, 0))
end

local function roll(car)
  return math.abs(car.Right.y)
end

run({ scene = "VehicleYard" }, function()
  local pool = get("PoolManager")
  local car = pool:GetFromPool("@templates/vehicles/saloon", vector(0, 0.1, -200), { 0, 0, 0, 1 })
  wait(1.5)
  local camera = get("Camera").Object
  camera.Position = car.Position + vector(-4.5, 2.2, 6)
  camera:LookAt(car.Position + vector(0, 0.6, 0))
  shot("vehicles_parked.png")

  local body = get("DrivableCar")
  expect_near(body.Speed, 0, 0.5) -- parked, it stands still on its springs
  body:Drive()
  frames(2)
  local controller = get("CarController")
  assert(controller.IsInitialized and active("Controls/Car"), "the car takes the hero's controls: its wheel and pedals")
  assert(not active(car:find("StreetModel")), "the street model gives way to the cabin")
  local top = 150 -- the saloon's top speed, with no stat bonus
  expect_near(controller.SpeedToNextGear, 0.14 * top)
  expect_near(controller.ShiftGearTimeOut, 1 / 0.84, 0.01)

  -- Flat out: every gear in turn, never sooner than the shift lock allows, and the sixth only near the top.
  local health = car:find("Status"):find("VehicleStatus")
  local full = health.HealthNow
  hold("Gas")
  local start, gear, lastShift, reached100 = game_time(), controller.Gear, nil, nil
  local topPitch, worstRoll = 0, 0
  while game_time() - start < 9 do
    frames(1)
    follow(car)
    if controller.Gear ~= gear then
      if lastShift then assert(game_time() - lastShift >= 1.18, "gears change at most every 1.19 s") end
      if controller.Gear == 6 then assert(body.Speed > 0.7 * top, "sixth gear only above 0.7 V") end
      gear, lastShift = controller.Gear, game_time()
    end
    if not reached100 and body.Speed >= 100 then reached100 = game_time() - start end
    topPitch = math.max(topPitch, controller.EnginePitch)
    worstRoll = math.max(worstRoll, roll(car))
  end
  assert(topPitch > 1, "the engine's note rises with the revs")
  expect_equal(health.HealthNow, full) -- it has run up and down the pavement's kerbs on its wheels
  assert(worstRoll < math.sin(math.rad(8)), "and stayed level over them")
  expect_equal(controller.Gear, 6)
  print(string.format("0-100 km/h in %.1f s; %.0f km/h after 9 s", reached100, body.Speed))
  assert(reached100 < 8 and body.Speed <= top + 3, "a saloon pulls briskly and keeps to its top speed")
  shot("vehicles_driving.png")

  -- Brake hard: the lamps light, the tyres squeal, and it stops within a few car lengths.
  release()
  hold("Brake")
  frames(6)
  follow(car, 2)
  assert(controller.IsBraking and get("CarSpecific").TaillightsOn, "braking lights the lamps")
  assert(controller.BrakeSounding, "braking fast squeals")
  shot("vehicles_braking.png")
  local from, speed = car.Position, body.Speed
  wait_for(function() follow(car); return body.Speed < 1 end, 15)
  release()
  local stop = distance(car, from)
  print(string.format("braking from %.0f km/h took %.1f m", speed, stop))
  assert(stop < 60, "a car stops from its top speed in under 60 m")
  frames(10)
  assert(not controller.IsBraking and not get("CarSpecific").TaillightsOn, "the lamps go out once it has stopped")

  -- Full lock at a junction's 40 km/h: the wheels turn 30 degrees and the car stays on its wheels.
  hold("Gas")
  wait_for(function() follow(car); return body.Speed >= 40 end, 10)
  release()
  local wheel = steering_wheel()
  wheel.turn_to(1)
  local worst = 0
  local heading = car.Forward
  for _ = 1, 120 do
    frames(1)
    follow(car)
    worst = math.max(worst, roll(car))
  end
  expect_near(controller.SteerAngle, 30, 0.5)
  shot("vehicles_turning.png")
  wheel.release()
  print(string.format("turning at 40 km/h rolled it by %.1f degrees", math.deg(math.asin(worst))))
  assert(worst < math.sin(math.rad(12)), "a car takes a junction without rolling over")
  assert(heading.x * car.Forward.x + heading.z * car.Forward.z < 0.7, "full lock turns it")

  hold("Brake")
  wait_for(function() follow(car); return body.Speed < 1 end, 10)
  release()
  wait(0.5)

  -- Braking below one gear span (0.14 of the top speed) lights the lamps without a squeal.
  hold("Gas")
  wait_for(function() follow(car); return body.Speed >= 15 end, 10)
  release()
  hold("Brake")
  frames(3)
  assert(controller.IsBraking and get("CarSpecific").TaillightsOn, "slow braking lights the lamps")
  assert(body.Speed < controller.SpeedToNextGear and not controller.BrakeSounding, "but does not squeal")
  wait_for(function() follow(car); return body.Speed < 1 end, 10)
  release()

  -- Still holding the pedal, it backs away in gear 0 with the lamps dark; the pull ends at half the top speed, past
  -- which only the wheels' last torque creeps it on.
  car.Position = vector(-30, 0.3, -40) -- set-up: a clear run behind it
  car.EulerAngles = vector(0, 0, 0)
  wait(0.5)
  hold("Brake")
  local half, gears, lit = top / 2, {}, false
  local at20, at60, atHalf, backing
  start = game_time()
  while game_time() - start < 6 do
    frames(1)
    follow(car)
    local v, t = -controller.SpeedKmh, game_time() - start
    if v > 2 then gears[controller.Gear] = true end
    lit = lit or (v > 2 and get("CarSpecific").TaillightsOn)
    at20 = at20 or (v >= 20 and t)
    at60 = at60 or (v >= 60 and t)
    atHalf = atHalf or (v >= half and t)
    backing = v
  end
  release()
  local pulling = (60 - 20) / (at60 - at20)
  local creeping = (backing - half) / (6 - atHalf)
  print(string.format("reverse: 20 to 60 km/h in %.1f s, then %.2f km/h a second past %d, %.1f km/h after 6 s",
    at60 - at20, creeping, half, backing))
  assert(gears[0] and not next(gears, 0), "reverse is gear 0 alone")
  assert(not lit, "backing up is not braking")
  assert(creeping < 0.2 * pulling, "the reverse pull ends at half the top speed")
  hold("Gas")
  wait_for(function() follow(car); return math.abs(body.Speed) < 1 end, 10)
  release()

  -- Stop and get out: it parks on its substrate, and a car taken from the pool again has its wheels.
  hold("Brake")
  wait_for(function() return body.Speed < 1 end, 10)
  release()
  body:GetOut()
  wait(2.5)
  assert(not body.IsDriven and active(car:find("StreetModel")), "out of the car, it shows its street model")
  assert(active(car:find("Substrate")) and not active(car:find("Wheels")), "a parked car rests on its substrate")
  local parked = car.Position
  wait(2)
  expect_near(distance(car, parked), 0, 0.05)
  pool:ReturnToPool(car)
  local again = pool:GetFromPool("@templates/vehicles/saloon", vector(20, 0.1, -200), { 0, 0, 0, 1 })
  expect_equal(again, car)
  assert(active(again:find("Wheels")) and not active(again:find("Substrate")), "a reused car comes back on its wheels")
end)
