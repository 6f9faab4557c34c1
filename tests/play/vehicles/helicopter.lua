-- The hero boards the army's gunship on the helipad by touch and flies it: the rotor spins up before it lifts, the
-- altitude stick climbs, the move stick pitches it forward, the rockets leave their pods in turn, it lands level on its
-- skids and lifts off again, and when he leaves it in the air it hangs a moment, then tilts and falls. The unarmed helicopter beside it shows no rocket button.

local function follow(body, back, up)
  local camera = get("Camera").Object
  camera.Position = body.Position + body.Forward * -(back or 12) + vector(0, up or 4, 0)
  camera:LookAt(body.Position + vector(0, 1.5, 0))
end

local function nearest(class, to)
  local best = nil
  for _, item in ipairs(find_all(class)) do
    if active(item) and (not best or distance(item, to) < distance(best, to)) then best = item end
  end
  return best
end

local helipad = vector(118, 0.3, 330)

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local hero = get("Hero")
  local interactions = get("PlayerInteractionsManager")
  interactions:TeleportPlayerToPosition(helipad + vector(-4, 0, -8))
  wait_for(function() return nearest("DrivableHelicopter", helipad) ~= nil end, 8)
  wait(1)

  -- The unarmed one first: its panel has no rocket button.
  local plain = nearest("DrivableHelicopter", helipad + vector(13, 0, 0))
  hero.Position = plain.Object.Position - plain.Object.Right * 2.5
  wait_for(function() return interactions.LastDrivableVehicle == plain and active("GetInButton") end, 5)
  tap("GetInButton", 3)
  wait_for(function() return interactions.inVehicle end, 8)
  wait(0.3)
  local camera = get("Camera").Object -- the pilot's door swings open as he climbs in
  camera.Position = plain.Object.Position + plain.Object.Forward * 4 - plain.Object.Right * 4.5 + vector(0, 2, 0)
  camera:LookAt(plain.Object.Position + vector(-0.8, 1.2, 0))
  shot("vehicles_helicopter_door.png")
  assert(active("Copter"), "the helicopter's panel opens")
  assert(not active("Copter/Fire2"), "an unarmed helicopter shows no rocket button")
  assert(not active("GetOutButton"), "no way out while the cabin closes")
  wait(5.2)
  assert(active("GetOutButton"), "the get-out button after 5 s")
  expect_equal(get("HelicopterController").IsInitialized, true)
  tap("GetOutButton")
  wait_for(function() return not interactions.inVehicle end, 4)
  wait(4)

  -- The gunship.
  local gunship = nearest("DrivableHelicopter", helipad)
  hero.Position = gunship.Object.Position - gunship.Object.Right * 2.5
  wait_for(function() return interactions.LastDrivableVehicle == gunship and active("GetInButton") end, 5)
  tap("GetInButton", 3)
  wait_for(function() return interactions.inVehicle end, 8)
  assert(active("Copter/Fire2"), "the gunship shows its rocket button")
  local flight = get("HelicopterController")
  expect_equal(flight.IsInitialized, false) -- the cabin closes first
  wait(5.2)
  assert(flight.IsInitialized, "controllable after 5 s")
  assert(not flight.avaibleToFly, "but the rotor is still slow")
  wait_for(function() return flight.avaibleToFly end, 11)
  follow(gunship.Object, 10, 3)
  shot("vehicles_helicopter_rotor.png")

  -- Up on the altitude stick.
  local ground = gunship.Object.Position.y
  local up = hold("Copter/Altitude")
  drag(up, { 0, 120 }, 0.2)
  wait(3)
  release(up)
  local height = gunship.Object.Position.y - ground
  print(string.format("climbed %.0f m in 3 s", height))
  assert(height > 10, "it climbs")
  assert(not gunship.IsGrounded, "and is airborne")

  -- Down on the altitude stick in short touches, and up again whenever it sinks faster than 3 m/s, as a pilot sets
  -- down: it lands on its skids level and unhurt, and stays put; then it climbs again.
  local status = gunship.Object:find("VehicleStatus")
  local motion = gunship.Object:find("RigidBody")
  local whole = status.HealthNow
  local landed = wait_for(function()
    follow(gunship.Object)
    if gunship.IsGrounded then return true end
    local finger = hold("Copter/Altitude")
    drag(finger, { 0, motion.Velocity.y > -3 and -120 or 120 }, 0.1)
    release(finger)
    return false
  end, 30)
  assert(landed, "it sets down")
  wait(2)
  follow(gunship.Object, 10, 3)
  shot("vehicles_helicopter_landed.png")
  print(string.format("landed with %.0f of %.0f health, %.1f degrees off upright", status.HealthNow, whole,
    math.deg(math.acos(math.min(1, gunship.Object.Up.y)))))
  assert(gunship.IsGrounded and gunship.Object.Up.y > math.cos(math.rad(10)), "it stands level on its skids")
  assert(status.HealthNow > whole - 1, "a landing does it no harm")
  local parked = gunship.Object.Position
  wait(1)
  assert(distance(gunship.Object, parked) < 0.3, "and it stays where it landed")
  up = hold("Copter/Altitude")
  drag(up, { 0, 120 }, 0.2)
  wait(3)
  release(up)
  assert(gunship.Object.Position.y - parked.y > 10, "it lifts off again")

  -- Forward on the move stick.
  local from = gunship.Object.Position
  local stick = hold("Copter/MoveStick")
  drag(stick, { 0, 80 }, 0.2)
  wait(1)
  assert(flight.xTiltAngle > 10, "forward pitches the nose down")
  wait(2)
  follow(gunship.Object)
  shot("vehicles_helicopter_flying.png")
  release(stick)
  local flown = distance(vector(from.x, 0, from.z), vector(gunship.Object.Position.x, 0, gunship.Object.Position.z))
  print(string.format("flew %.0f m forward in 3 s", flown))
  assert(flown > 15, "and flies forward")
  wait(3)
  expect_near(flight.xTiltAngle, 0, 5) -- released, it levels out

  -- Rockets leave the three pods in turn.
  local guns = get("HelicopterGunController")
  assert(guns.HasMinigun and guns.HasLauncher, "the gunship carries both guns")
  expect_equal(guns.currentLauncherPointIndex, 0)
  local fire = hold("Copter/Fire2")
  wait_for(function() return guns.currentLauncherPointIndex == 1 end, 2)
  frames(10)
  -- Seen from beside its path, the rocket streaks ahead of the gunship on its trail.
  local rocket = nearest("Rocket(Clone)", gunship.Object)
  assert(rocket, "a rocket is in the air")
  local camera = get("Camera").Object
  local across = vector(gunship.Object.Forward.z, 0, -gunship.Object.Forward.x)
  camera.Position = (rocket.Position + gunship.Object.Position) * 0.5 + across * 12 + vector(0, 1.5, 0)
  camera:LookAt((rocket.Position + gunship.Object.Position) * 0.5)
  shot("vehicles_helicopter_rockets.png")
  wait_for(function() return guns.currentLauncherPointIndex == 2 end, 2)
  wait_for(function() return guns.currentLauncherPointIndex == 0 end, 2)
  release(fire)

  -- Out in the air: the hero jumps, the gunship hangs, then tilts and falls.
  local hung = gunship.Object.Position.y
  tap("GetOutButton")
  wait_for(function() return not interactions.inVehicle end, 4)
  wait(1.5)
  expect_near(gunship.Object.Position.y, hung, 3)
  wait(3)
  wait_for(function() return gunship.Object.Position.y < hung - 5 end, 8)
end)
