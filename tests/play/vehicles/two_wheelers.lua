-- The hero takes the motorbike parked at the police station by touch, rides it and gets off; then the bicycle beside it:
-- no pedalling until he sits, a jump costs stamina (none in the air), and with too little stamina the pedals give
-- nothing.

--- Pauses the game by touch and back: the hero's stamina, drained to 50 (set-up), stands still while the game is
--- paused and refills once it runs again.
local function rests_only_in_play(what)
  local player = get("Hero:Player")
  player.Stamina = 50
  tap("PauseButton")
  wait_for(function() return time_scale() == 0 end, 2)
  local paused = player.Stamina
  wait(1.5)
  expect_equal(player.Stamina, paused)
  tap("PausePanel/Buttons/Resume")
  wait_for(function() return time_scale() > 0 end, 2)
  wait(1)
  assert(player.Stamina > paused + 1, "the hero gets his breath back on the " .. what .. " once the game runs again")
end

local function follow(body)
  local camera = get("Camera").Object
  camera.Position = body.Position + body.Forward * -5 + vector(0, 2.2, 0)
  camera:LookAt(body.Position + vector(0, 0.8, 0))
end

--- Pedals the ridden `bicycle` (its object) flat out until the rider is thrown off, the camera behind it with `chase`:
--- he falls as a ragdoll and gets up again, and the bicycle takes no harm. Returns the highest speed ridden, in km/h,
--- and where the bicycle stood when he was thrown.
local function ride_until_thrown(bicycle, chase)
  local interactions, pedals, player = get("PlayerInteractionsManager"), get("BikeController"), get("Hero:Player")
  local status = bicycle:find("Status"):find("VehicleStatus")
  local health = status.HealthNow
  local fastest = 0
  local gas = hold("Gas", 2)
  wait_for(function()
    if interactions.inVehicle then fastest = math.max(fastest, pedals.Speed or 0) end
    if chase then follow(bicycle) end
    return not interactions.inVehicle
  end, 15)
  release(gas)
  local at = bicycle.Position
  assert(player.currentRagdoll, "the rider falls as a ragdoll")
  expect_equal(status.HealthNow, health)
  wait(6)
  assert(get("Hero:Player").enabled and not player.currentRagdoll, "and gets up")
  return fastest, at
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local parking = vector(-72, 0.15, -68)
  local hero = get("Hero")
  local interactions = get("PlayerInteractionsManager")
  hero.Position = parking + vector(0, 0, 3)
  wait_for(function() return find("DrivableMotorcycle") ~= nil end, 5)
  local bike = get("DrivableMotorcycle")
  wait(1)
  shot("vehicles_two_wheelers_parked.png")

  bike.Object.EulerAngles = bike.Object.EulerAngles + vector(0, 180, 0) -- towards the street, away from the shops
  wait(0.5)
  hero.Position = bike.Object.Position + bike.Object.Right * 1.5
  wait_for(function() return interactions.LastDrivableVehicle == bike and active("GetInButton") end, 5)
  tap("GetInButton", 3)
  wait_for(function() return interactions.inVehicle end, 8)
  wait(2)
  local rider = get("MotorcycleController")
  assert(rider.IsInitialized, "the motorbike takes the hero's controls")
  assert(active("Moto"), "the motorbike's panel opens")
  local from = bike.Object.Position
  local gas = hold("Gas", 2)
  wait(2.5)
  follow(bike.Object)
  shot("vehicles_motorbike_riding.png")
  -- Full steer at speed leans it into the turn, towards 35 degrees.
  local steer = hold("Moto/Steer")
  drag(steer, { -80, 0 }, 0.1)
  local lean = 0
  for _ = 1, 30 do
    frames(1)
    lean = math.max(lean, math.deg(math.asin(math.min(1, math.abs(bike.Object.Right.y)))))
  end
  release(steer)
  print(string.format("leaned %.0f degrees", lean))
  assert(lean > 15 and lean < 36, "it leans into the turn")
  release(gas)
  local moved = distance(bike.Object.Position, from)
  print(string.format("the motorbike went %.1f m", moved))
  assert(moved > 5, "the motorbike rides")
  assert(wait_for(function() return math.abs(bike.Object.Right.y) < 0.1 end, 2), "and straightens up again")
  hold("Brake", 2)
  wait_for(function() return math.abs(bike.Speed) < 3 end, 6)
  release()
  wait(1)

  -- Still held at a standstill, the brake backs it, but never faster than 10 km/h.
  local frame = bike.Object
  local body = frame:find("RigidBody")
  local function along() -- km/h along the motorbike, negative backwards
    local v, f = body.Velocity, frame.Forward
    return (v.x * f.x + v.y * f.y + v.z * f.z) * 3.6
  end
  local back, fastest_back = hold("Brake", 2), 0
  for _ = 1, 300 do
    frames(1)
    fastest_back = math.max(fastest_back, -along())
  end
  release(back)
  print(string.format("held on the brake, the motorbike backed at %.1f km/h at most", fastest_back))
  assert(fastest_back > 4, "it backs")
  assert(fastest_back < 11, "no faster than 10 km/h")
  wait_for(function() return math.abs(along()) < 1 end, 6)
  rests_only_in_play("motorbike")

  -- He gets off cleanly: on his feet beside it, upright, no fall and no harm, and it stays on its stand.
  local player = get("Hero:Player")
  local health = player.Health.Current
  tap("GetOutButton", 6)
  wait_for(function() return not interactions.inVehicle end, 4)
  wait(2)
  hero = get("Hero")
  assert(not player.currentRagdoll, "he steps off, no ragdoll")
  assert(hero.Up.y > 0.95, "and stands upright")
  local off = distance(hero.Position, frame.Position)
  print(string.format("off the motorbike, the hero stands %.1f m from it, %.2f m above its foot", off,
    hero.Position.y - frame.Position.y))
  assert(off > 0.4 and off < 3, "beside it")
  assert(math.abs(hero.Position.y - frame.Position.y) < 0.4, "on the ground it stands on")
  expect_equal(player.Health.Current, health)
  assert(math.abs(frame.Right.y) < 0.3, "the motorbike is left standing")

  -- The bicycle, turned away from the shop fronts towards the street.
  local bicycle = get("DrivableBike")
  bicycle.Object.EulerAngles = bicycle.Object.EulerAngles + vector(0, 180, 0)
  wait(0.5)
  hero = get("Hero")
  hero.Position = bicycle.Object.Position - bicycle.Object.Right * 1.5
  wait_for(function() return interactions.LastDrivableVehicle == bicycle and active("GetInButton") end, 5)
  tap("GetInButton", 3)
  wait_for(function() return interactions.inVehicle end, 8)
  local pedals = get("BikeController")
  local player = get("Hero:Player")
  local early = hold("Gas", 2)
  frames(3)
  expect_equal(pedals.RearTorque, 0) -- not yet seated
  release(early)
  wait_for(function() return not pedals.crashed end, 3)
  local start = bicycle.Object.Position
  gas = hold("Gas", 2)
  wait(2)
  follow(bicycle.Object)
  shot("vehicles_bicycle_riding.png")
  assert(pedals.RearTorque > 0, "seated, he pedals")
  -- The cranks go round under his feet.
  local cranks
  for _, part in ipairs(bicycle.Object:find_all("Cranks")) do
    if active(part) then cranks = part end
  end
  assert(cranks, "the ridden bicycle shows its cranks")
  local angles = {}
  for i = 1, 4 do
    angles[i] = cranks.LocalEulerAngles
    frames(5)
  end
  assert(angles[1] ~= angles[2] or angles[2] ~= angles[3], "the cranks turn")
  local camera = get("Camera").Object
  camera.Position = bicycle.Object.Position + bicycle.Object.Right * 2.2 + vector(0, 0.9, 0)
  camera:LookAt(bicycle.Object.Position + vector(0, 0.6, 0))
  shot("vehicles_bicycle_pedalling.png")
  assert(distance(bicycle.Object.Position, start) > 4, "and the bicycle rolls")
  release(gas)
  hold("Brake", 2)
  wait_for(function() return pedals.Speed < 2 end, 5)
  release()
  wait(0.5)

  -- Steering turns the handlebar and the fork, and the rider's hands go with its grips.
  local hands = bicycle.Object:find("Seat"):find("BikeHandsOnBars")
  local function left_hand() return bicycle.Object:find("Seat"):find_all("hand.L")[1].Position end
  local function ahead(point) -- how far before the saddle, along the bicycle
    local from, forward = point - bicycle.Object.Position, bicycle.Object.Forward
    return from.x * forward.x + from.y * forward.y + from.z * forward.z
  end
  local straight = ahead(left_hand())
  local steer = hold("Bike/Steer")
  drag(steer, { -80, 0 }, 0.1)
  frames(10)
  local bar = hands.Handlebar.LocalEulerAngles.y
  print(string.format("full left turns the bar %.0f degrees; the left hand comes back %.2f m", 360 - bar,
    straight - ahead(left_hand())))
  assert(bar > 300 and bar < 340, "full left turns the handlebar to the left")
  -- The fork turns with it about the raked head tube, whose axis runs down through the front hub at any lock.
  local axis, hub = hands.Handlebar.Up, bicycle.Object:find("Wheels/Front/Model").Position
  local foot = hands.Handlebar.Position - axis * 0.544
  expect_near(math.deg(math.acos(axis.x * bicycle.Object.Up.x + axis.y * bicycle.Object.Up.y + axis.z * bicycle.Object.Up.z)), 17, 1.5)
  assert(distance(foot, hub) < 0.05, "the fork's feet stay on the front hub, " .. distance(foot, hub) .. " m off")
  -- And the rider leans into the turn.
  local chest, right = bicycle.Object:find("Seat"):find_all("chest")[1].Up, bicycle.Object.Right
  local lean = math.deg(math.asin(chest.x * right.x + chest.y * right.y + chest.z * right.z))
  assert(lean < -8 and lean > -20, "the rider leans left into a left turn, " .. lean .. " degrees")
  assert(distance(left_hand(), hands.LeftGripInWorld) < 0.03, "the left hand holds its grip")
  assert(straight - ahead(left_hand()) > 0.1, "and comes back with it")
  camera.Position = bicycle.Object.Position + bicycle.Object.Forward * 1.6 + vector(0, 2.0, 0)
  camera:LookAt(bicycle.Object.Position + vector(0, 0.9, 0))
  shot("vehicles_bicycle_steering.png")
  release(steer)
  frames(20)
  expect_near(hands.Handlebar.LocalEulerAngles.y, 0, 0.5)

  -- A hop costs 3 stamina; a second press while the rear wheel is off the ground does nothing and costs nothing.
  local before, ground = player.Stamina, bicycle.Object.Position.y
  tap("Bike/Jump")
  frames(1)
  expect_near(player.Stamina, before - 3, 0.5)
  assert(wait_for(function() return bicycle.Object.Position.y > ground + 0.3 end, 1), "the bicycle hops")
  local aloft = player.Stamina
  tap("Bike/Jump")
  frames(1)
  assert(player.Stamina > aloft - 0.5, "a press in the air is free")
  local top = ground
  for _ = 1, 40 do
    top = math.max(top, bicycle.Object.Position.y)
    frames(1)
  end
  print(string.format("the hop rose %.2f m", top - ground))
  assert(top - ground < 2.5, "and gives no second push")
  wait(1.5)
  rests_only_in_play("bicycle")

  -- Worn out, the pedals give no drive.
  player.Stamina = 8
  gas = hold("Gas", 2)
  frames(3)
  expect_equal(pedals.RearTorque, 0)
  release(gas)

  -- Rested, flat out across the street into the far side: the rider is thrown off, the bicycle is unhurt.
  player.Stamina = 100
  local fastest = ride_until_thrown(bicycle.Object)
  print(string.format("thrown off at %.0f km/h", fastest))
  assert(fastest > 30, "at speed")
end)

-- Flat out down the long street where play begins, into a row of planters across it (set-up): at the bicycle's top
-- speed, above the 14.8 m/s that throws a rider off at any knock, the hero flies off as a ragdoll and gets up, and
-- the bicycle takes no damage.
run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local yard = vector(-150, 0, 10)
  local bicycle = park_beside_hero({ template = "bicycle", at = yard, hero = vector(-1, 0.15, -0.8),
    vehicle = vector(0, 0.2, -2), rotation = { 0, 0.7071, 0, 0.7071 } })
  for across = -2, 2 do
    spawn("templates/props/planter", vector(bicycle.Position.x + 75, 0, bicycle.Position.z + across * 1.2))
  end
  local interactions = get("PlayerInteractionsManager")
  tap("GetInButton", 3)
  wait_for(function() return interactions.inVehicle end, 8)
  wait_for(function() return not get("BikeController").crashed end, 3)
  local fastest, at = ride_until_thrown(bicycle, true)
  local reached = at.x - yard.x
  print(string.format("thrown off at %.1f m/s, %.0f m down the street", fastest / 3.6, reached))
  assert(fastest / 3.6 >= 14.8, "at the bicycle's top speed")
  assert(reached > 70, "at the planters")
end)
