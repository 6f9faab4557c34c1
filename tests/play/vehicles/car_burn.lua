-- Shoot a parked car to pieces: it smokes in three grades, catches fire, burns down and blows up, and its wreck sheds
-- its wheels and is cleared. The next wreck has all its wheels again.

local function look_at(car, offset)
  local camera = get("Camera").Object
  camera.Position = car.Position + (offset or vector(-7, 3, 8))
  camera:LookAt(car.Position + vector(0, 0.8, 0))
end

local function in_use(class)
  local n = 0
  for _, part in ipairs(find_all(class)) do
    if active(part) then n = n + 1 end
  end
  return n
end

local function street(pool)
  local cars = {}
  for i, name in ipairs({ "saloon", "taxi", "sports", "van", "police", "buggy" }) do
    cars[i] = pool:GetFromPool("@templates/vehicles/" .. name, vector(-14 + 7 * i, 0.1, -100), { 0, 0, 0, 1 })
  end
  return cars
end

run({ scene = "VehicleYard" }, function()
  local pool = get("PoolManager")
  local cars = street(pool)
  wait(1.5)
  local camera = get("Camera").Object
  camera.Position = vector(-12, 4.5, -88)
  camera:LookAt(vector(6, 0.5, -100))
  shot("vehicles_street.png")

  local car = cars[1]
  local status = car:find("Status"):find("VehicleStatus")
  local full = status.HealthNow
  local grades = {}
  local function hit(damage)
    status:Hit(damage)
    frames(2)
    grades[#grades + 1] = { health = status.HealthNow / full, grade = status.SmokeGrade }
  end
  look_at(car)
  -- Small steps down to a quarter: none, then low, medium and critical smoke.
  for _ = 1, 15 do
    hit(full * 0.05)
    if math.abs(status.HealthNow / full - 0.55) < 0.001 then shot("vehicles_smoking.png") end
    if status.Burning then break end
  end
  for _, step in ipairs(grades) do
    local f = step.health
    local expected = f >= 0.75 and 0 or f >= 0.55 and 1 or f > 0.25 and 2 or 3
    if f > 0.05 then expect_equal(step.grade, expected) end
  end
  assert(status.Burning, "a car at a quarter of its health catches fire")
  -- Ignition takes 10 at once, then 10 a second (the saloon has no defence against fire).
  expect_near(status.HealthNow, full * 0.25 - 10, 0.01)
  wait(1.05)
  expect_near(status.HealthNow, full * 0.25 - 20, 0.01)
  look_at(car)
  shot("vehicles_burning.png")

  wait_for(function() return not active(car) end, 15)
  local wreck = get("DestroyedCar")
  frames(20)
  look_at(wreck, vector(-9, 5, 10))
  shot("vehicles_wreck.png")
  expect_equal(wreck.LooseWheels, 4)
  wait_for(function() return not active(wreck) end, 6)

  -- The next car to go up leaves a wreck that starts with all its wheels.
  local second = cars[2]:find("Status"):find("VehicleStatus")
  second:Hit(100000)
  frames(2)
  local again = get("DestroyedCar")
  expect_equal(again, wreck)
  frames(30)
  expect_equal(again.LooseWheels, 4)
  assert(not active(cars[2]), "a destroyed car goes back to its pool")

  -- A car blown up while its door is still closing behind the hero lets go of its controller and cabin once.
  local body = cars[3]:find("DrivableCar")
  body:Drive()
  frames(2)
  body:GetOut()
  frames(2)
  cars[3]:find("Status"):find("VehicleStatus"):Hit(100000)
  wait(3)
  expect_equal(in_use("CarController"), 0)
  expect_equal(in_use("CarSpecific"), 0)
  local again = pool:GetFromPool("@templates/vehicles/sports", vector(0, 0.1, -60), { 0, 0, 0, 1 })
  wait(1)
  again:find("DrivableCar"):Drive()
  frames(2)
  expect_equal(in_use("CarController"), 1)
  expect_equal(in_use("CarSpecific"), 1)
end)
