-- The hero climbs into a tank by touch: it drives, pivots on the spot under steering alone, its turret follows the
-- camera at 100 degrees a second and its barrel keeps within its limits, and "Fire" sends one shell that bursts
-- where it lands while the reload indicator fills and empties before the next.

local function yaw_between(a, b)
  local angle = math.deg(math.atan(a.x * b.z - a.z * b.x, a.x * b.x + a.z * b.z))
  return angle
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local yard = vector(-150, 0, 10) -- the street where play begins
  local tank, body = park_beside_hero({
    template = "tank", body = "DrivableTank", at = yard, hero = vector(-2, 0.15, -8), vehicle = vector(2, 0.3, -8),
    camera = vector(-7, 4, 9), picture = "vehicles_tank_parked.png",
  })
  local hero = get("Hero")
  local interactions = climb_in()
  wait(0.5)
  assert(not active(hero:find("Model")), "the hero hides inside")
  assert(active("Tank/MoveStick"), "the tank's controls show")
  local controller = get("TankController")
  assert(controller.IsInitialized and controller.EngineLoopPlaying, "the engine runs")

  -- Standing with the sticks at rest, every road wheel holds with a fifth of the brake.
  local wheel = tank:find("Wheels"):find("L3"):find("WheelCollider")
  wait(0.3)
  expect_near(wheel.brakeTorque, 2500 / 5, 1)

  -- Steering alone pivots it where it stands.
  local start, heading = tank.Position, tank.Forward
  local stick = hold("Tank/MoveStick")
  drag(stick, { 90, 0 })
  wait(2.5)
  release(stick)
  wait(0.5)
  local turned = math.abs(yaw_between(heading, tank.Forward))
  local slid = distance(start, tank.Position)
  print(string.format("pivot: %.0f degrees, %.2f m off the spot", turned, slid))
  assert(turned > 30 and slid < 1.5, "it turns on the spot")

  -- Full throttle: it pulls away.
  start = tank.Position
  stick = hold("Tank/MoveStick")
  drag(stick, { 0, 90 })
  wait(3)
  release(stick)
  local run_length = distance(start, tank.Position)
  print(string.format("drove %.1f m in 3 s", run_length))
  assert(run_length > 8, "it drives")
  shot("vehicles_tank_driving.png")
  wait(2)

  -- The turret follows the camera round at about 100 degrees a second, a quarter turn in 0.9 s.
  local turret = tank:find("Turret")
  local gun = get("TankGunController")
  local function turret_yaw() return yaw_between(vector(0, 0, 1), turret.Forward) end
  local pad = hold("Tank/LookPad")
  drag(pad, { 420, 0 }, 0.2)
  release(pad)
  wait(0.1)
  local a = turret_yaw()
  wait(0.3)
  local b = turret_yaw()
  local rate = math.abs(yaw_between(vector(math.sin(math.rad(a)), 0, math.cos(math.rad(a))),
                                    vector(math.sin(math.rad(b)), 0, math.cos(math.rad(b))))) / 0.3
  print(string.format("turret turns at %.0f degrees a second", rate))
  assert(rate > 70 and rate < 115, "the turret swings at about 100 degrees a second")
  wait(2)
  local pitch = gun.BarrelPitch
  assert(pitch <= 10.01 and pitch >= -25.01, "the barrel keeps within 10 down and 25 up: " .. pitch)

  -- One shell a press, and the indicator shows the reload.
  local indicator = get("Tank/FireButton/ReloadIndicator:Image")
  local cannon
  for _, weapon in ipairs(find_all("RangeWeaponProjectile")) do
    if active(weapon) and distance(weapon, tank) < 8 then cannon = weapon end
  end
  assert(cannon, "the tank's cannon is mounted")
  local fire = hold("Tank/FireButton")
  wait(0.1)
  local full = indicator.fillAmount
  assert(full > 0.9, "the indicator is full right after the shot: " .. full)
  local shell = wait_for(function() return find("TankShell(Clone)") end, 1)
  assert(shell, "a shell flies")
  shot("vehicles_tank_firing.png")
  -- Held on, the button sends no second shell while the gun reloads.
  local fired = cannon.lastAttackTime
  wait(1)
  release(fire)
  expect_equal(cannon.lastAttackTime, fired)
  local muzzle = tank:find("Muzzle").Position
  local burst = wait_for(function() return find("ShellExplosion(Clone)") end, 4)
  print(string.format("the shell burst %.1f m from the muzzle", distance(muzzle, burst.Position)))
  shot("vehicles_tank_shell_burst.png")
  wait(1.2)
  assert(indicator.fillAmount < full, "the indicator empties as it reloads")
  wait(1.6)
  expect_near(indicator.fillAmount, 0, 0.05)

  tap("GetOutButton", 6)
  wait_for(function() return not interactions.inVehicle end, 4)
  wait(1)
  assert(not body.HasGunController, "the gun goes back with the hero")
  expect_near(wheel.brakeTorque, 2500 * 10, 1) -- left alone, it stays where it is
  assert(burst ~= nil)
end)
