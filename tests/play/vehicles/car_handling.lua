-- Every car the hero can drive, on the proving ground by its pedals and steering wheel: how fast it pulls and tops
-- out, how short it stops, how fast it backs and how tight it turns. Each must keep to its top speed forwards and to
-- half of it in reverse.

local cars = {
  -- template, top speed (km/h), 0-100 at most (s), braking from the top at most (m)
  { "saloon", 150, 8, 45 },
  { "taxi", 140, 8, 45 },
  { "sports", 210, 6, 60 },
  { "buggy", 130, 8, 45 },
  { "van", 115, 12, 45 },
  { "police", 170, 8, 50 },
}

local function follow(car)
  local camera = get("Camera").Object
  camera.Position = car.Position + car.Forward * -9 + vector(0, 3.5, 0)
  camera:LookAt(car.Position + vector(0, 1, 0))
end

--- Holds `pad` for `seconds`, or until `done()` holds, following the car; returns the time it took.
local function drive(car, pad, seconds, done)
  hold(pad)
  local start = game_time()
  while game_time() - start < seconds and not (done and done()) do
    frames(1)
    follow(car)
  end
  release()
  return game_time() - start
end

run({ scene = "VehicleYard" }, function()
  local pool = get("PoolManager")
  local lanes = { -250, -210, -170, -130, 90, 130 } -- clear of the block, the wall and the flood
  for i, entry in ipairs(cars) do
    local template, top, sprint, stopping = table.unpack(entry)
    local car = pool:GetFromPool("@templates/vehicles/" .. template, vector(lanes[i], 0.1, -320), { 0, 0, 0, 1 })
    wait(1)
    local body = car:find("DrivableCar")
    body:Drive()
    frames(2)
    local controller = get("CarController")

    -- Flat out for 10 s down the yard.
    local reached60, reached100
    local flatOut = drive(car, "Gas", 10, function()
      reached60 = reached60 or (body.Speed >= 60 and game_time())
      reached100 = reached100 or (body.Speed >= 100 and game_time())
      return false
    end)
    local start = game_time() - flatOut
    local fastest = body.Speed
    if template == "sports" then shot("vehicles_sports_flat_out.png") end

    -- Brake to a stop, and back away for 6 s.
    local from = car.Position
    drive(car, "Brake", 15, function() return body.Speed < 1 end)
    local stop = distance(from, car.Position)
    car.Position = vector(car.Position.x, 0.3, -100) -- set-up: clear ground behind it
    car.EulerAngles = vector(0, 0, 0)
    wait(0.5)
    drive(car, "Brake", 6)
    local backing = -controller.SpeedKmh
    drive(car, "Gas", 10, function() return math.abs(body.Speed) < 1 end)

    -- A full-lock circle at walking pace.
    drive(car, "Gas", 10, function() return body.Speed >= 15 end)
    local wheel = steering_wheel()
    wheel.turn_to(1)
    wait(1)
    local west, east, south, north = math.huge, -math.huge, math.huge, -math.huge
    local circling = game_time()
    while game_time() - circling < 6 do
      frames(1)
      follow(car)
      local p = car.Position
      west, east, south, north = math.min(west, p.x), math.max(east, p.x), math.min(south, p.z), math.max(north, p.z)
    end
    release()
    local circle = math.max(east - west, north - south)

    print(string.format("%-7s 0-60 km/h %4.1f s, 0-100 km/h %4.1f s, %3.0f km/h after 10 s, stops in %4.1f m, reverses at %4.1f km/h, "
      .. "turns in %4.1f m", template, reached60 and reached60 - start or -1, reached100 and reached100 - start or -1, fastest, stop, backing, circle))
    assert(reached100 and reached100 - start < sprint, template .. " pulls briskly")
    assert(fastest > 0.85 * top and fastest <= top + 3, template .. " keeps to its top speed")
    assert(stop < stopping, template .. " stops within a few lengths")
    assert(backing > 0.4 * top and backing <= top / 2 + 2, template .. " backs at no more than half its top speed")
    assert(circle > 4 and circle < 30, template .. " turns round within a street or two")

    drive(car, "Brake", 10, function() return body.Speed < 1 end)
    body:GetOut()
    wait(2.5)
    pool:ReturnToPool(car)
  end
end)
