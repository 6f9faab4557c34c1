-- The hero shoots a parked saloon to pieces with his pistol, a round at a time: it smokes lightly under three quarters
-- of its health, more under 55 % and badly at a quarter, when it catches fire, loses 10 at once and 10 a second, and
-- blows up. Its wreck sheds its wheels and is cleared five seconds later.

run({ scene = "Game", fresh = true, saves = NO_SALES, profile = { MoneyPlayerInfo = 3000 } }, function()
  wait(0.5)
  local weapons = draw_pistol()
  local hero = get("Hero:Player")

  -- Set-up: a saloon parked across the line of fire, 6 m ahead, where the crosshair meets its doors.
  local at = crosshair_at_height(hero.Position.y + 0.8)
  local away = vector(at.x - hero.Position.x, 0, at.z - hero.Position.z)
  away = away * (1 / length(away))
  local yaw = math.atan(away.x, away.z) + math.pi / 2
  local car = get("PoolManager"):GetFromPool("@templates/vehicles/saloon", hero.Position + away * 6 + vector(0, 0.2, 0),
    { 0, math.sin(yaw / 2), 0, math.cos(yaw / 2) })
  wait(1.5)
  local status = car:find("Status"):find("VehicleStatus")
  local full = status.HealthNow
  expect_equal(status.SmokeGrade, 0)

  -- One round a tap: each step down is a pistol's damage, and the smoke follows the health rounded to tenths.
  local grades, shots, last_step = {}, 0, 0
  while not status.Burning and shots < 40 do
    local before = status.HealthNow
    tap("Fire")
    for _ = 1, 90 do -- a tap during the reload fires nothing
      if status.HealthNow < before then break end
      frames(1)
    end
    frames(2)
    shots = shots + 1
    if status.HealthNow < before then
      if not status.Burning then last_step = before - status.HealthNow end
      grades[#grades + 1] = { health = status.HealthNow / full, grade = status.SmokeGrade, burning = status.Burning,
        before = before }
      if math.abs(status.HealthNow / full - 0.5) < 0.03 then shot("vehicles_shot_smoking.png") end
    end
    wait(0.4)
  end
  print(string.format("%d taps, %d hits of %.0f, burning: %s", shots, #grades, last_step, tostring(status.Burning)))
  assert(#grades >= 10, "the rounds wear the car down in small steps")
  local seen = {}
  for _, step in ipairs(grades) do
    local f = step.health
    if not step.burning then
      local expected = f >= 0.75 and 0 or f >= 0.55 and 1 or f > 0.25 and 2 or 3
      expect_equal(step.grade, expected)
      seen[expected] = true
    end
  end
  assert(seen[0] and seen[1] and seen[2], "light smoke, then heavier, on the way down")
  assert(status.Burning, "a car shot down to a quarter of its health catches fire")
  expect_equal(status.SmokeGrade, 3)

  -- The round that sets it alight takes its own damage and 10 more at once; then it burns 10 a second.
  local ignition = grades[#grades]
  assert(ignition.burning and ignition.health <= 0.25 + 0.05, "it caught fire at a quarter")
  expect_near(ignition.before - status.HealthNow, last_step + 10, 0.5)
  local lit = status.HealthNow
  wait(1.05)
  expect_near(status.HealthNow, lit - 10, 0.6)
  shot("vehicles_shot_burning.png")

  -- It burns down and blows up; the wreck sheds its wheels, then is cleared.
  assert(wait_for(function() return not active(car) end, 15), "the burning car explodes")
  local wreck = get("DestroyedCar")
  frames(20)
  expect_equal(wreck.LooseWheels, 4)
  shot("vehicles_shot_wreck.png")
  local gone = game_time()
  assert(wait_for(function() return not active(wreck) end, 7), "the wreck is cleared")
  print(string.format("the wreck stood %.1f s", game_time() - gone))
  expect_equal(weapons.CurrentWeapon.Object.Name, "Pistol(Clone)")
end)
