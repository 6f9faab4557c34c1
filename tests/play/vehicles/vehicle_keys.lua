-- Keys and mouse alone, without a touch: the hero gets on a bicycle with F, pedals with W, steers with D, hops with
-- Space and gets off with F; rides the motorbike with W, S and D; flies the gunship up with Space and on with W and fires its minigun and rockets with the
-- mouse buttons; walks the mech with W, turns it a quarter with E and fires its guns and missile pod with the mouse.

local function yaw(v) return math.deg(math.atan(v.x, v.z)) end

local function turned(a, b)
  local d = (yaw(b) - yaw(a)) % 360
  return d > 180 and d - 360 or d
end

local function follow(body, back, up)
  local camera = get("Camera").Object
  camera.Position = body.Position + body.Forward * -(back or 7) + vector(0, up or 3, 0)
  camera:LookAt(body.Position + vector(0, 1.2, 0))
end

--- Holds `name` down for `seconds`, keeping the camera behind `body`; returns the highest `measure()` read meanwhile.
local function press(name, seconds, body, measure, back, up)
  local most = -math.huge
  key_down(name)
  local start = game_time()
  while game_time() - start < seconds do
    frames(1)
    if body then follow(body, back, up) end
    if measure then most = math.max(most, measure()) end
  end
  key_up(name)
  return most
end

--- When the last shot of any weapon in play was fired.
local function last_shot()
  local latest = -1
  for _, weapon in ipairs(find_all("RangedWeapon")) do
    if active(weapon) then latest = math.max(latest, weapon.lastAttackTime) end
  end
  return latest
end

local yard = vector(-150, 0, 10) -- the street where play begins
local alongStreet = { 0, 0.7071, 0, 0.7071 }

--- Brings the hero to `hero` in the street and parks a vehicle of `template` at `vehicle` beside him.
local function park(template, hero, vehicle, rotation)
  get("PlayerInteractionsManager"):TeleportPlayerToPosition(yard + hero)
  wait(2)
  return park_beside_hero({ template = template, at = yard, hero = hero, vehicle = vehicle, rotation = rotation })
end

local function get_in()
  local interactions = get("PlayerInteractionsManager")
  wait_for(function() return reachable("GetInButton") end, 5)
  key("F")
  assert(wait_for(function() return interactions.inVehicle end, 8), "F gets the hero in")
  return interactions
end

local function get_out(interactions)
  wait_for(function() return reachable("GetOutButton") end, 8)
  key("F")
  assert(wait_for(function() return not interactions.inVehicle end, 8), "F gets the hero out")
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)

  -- The bicycle.
  local bicycle = park("bicycle", vector(-1, 0.15, -0.8), vector(0, 0.2, -2), alongStreet)
  local interactions = get_in()
  wait(1.5)
  local start = bicycle.Position
  local pedals = get("BikeController")
  local top = press("W", 7, bicycle, function() return pedals.Speed end)
  local rode = distance(start, bicycle.Position)
  press("S", 2, bicycle) -- back to a turning pace
  local stamina, ground = get("Hero:Player").Stamina, bicycle.Position.y
  key("Space")
  local spent = stamina - get("Hero:Player").Stamina
  local rise = 0
  for _ = 1, 30 do
    frames(1)
    follow(bicycle)
    rise = math.max(rise, bicycle.Position.y - ground)
    if _ == 12 then shot("vehicles_keys_bicycle.png") end
  end
  wait(1)
  local heading = bicycle.Forward
  key_down("W")
  press("D", 1.2, bicycle)
  key_up("W")
  local swung = turned(heading, bicycle.Forward)
  print(string.format("bicycle: W rode %.1f m in 7 s, up to %.1f m/s; Space hopped %.2f m for %.1f stamina, D turned it %.0f degrees "
    .. "in 1.2 s", rode, top / 3.6, rise, spent, swung))
  assert(rode > 20 and top / 3.6 > 14.8, "W pedals the bicycle up to its top speed")
  assert(rise > 0.1 and spent > 2.5, "Space hops")
  assert(swung > 10, "D steers it right")
  press("S", 2, bicycle)
  get_out(interactions)
  wait(1)

  -- The motorbike: W to its top, S stops it, D leans it into a right turn.
  local bike = park("motorbike", vector(-1, 0.15, -0.8), vector(0, 0.2, -2), alongStreet)
  local body = bike:find("DrivableMotorcycle")
  interactions = get_in()
  wait(2)
  start = bike.Position
  local fastest = press("W", 5, bike, function() return body.Speed end)
  local from, braking = bike.Position, body.Speed
  press("S", 5, bike)
  local stop = distance(from, bike.Position)
  press("W", 1.5, bike)
  local lean = 0
  key_down("W")
  key_down("D")
  for i = 1, 30 do
    frames(1)
    follow(bike)
    lean = math.max(lean, math.deg(math.asin(math.min(1, math.abs(bike.Right.y)))))
    if i == 25 then shot("vehicles_keys_motorbike.png") end
  end
  key_up("D")
  key_up("W")
  key_down("S")
  wait_for(function() follow(bike); return math.abs(body.Speed) < 3 end, 5)
  key_up("S")
  print(string.format("motorbike: W reached %.0f km/h in 5 s, S stopped it from %.0f km/h in %.1f m, D leaned it %.0f "
    .. "degrees", fastest, braking, stop, lean))
  assert(fastest > 80, "W opens the throttle")
  assert(lean > 15 and lean < 36, "D leans it into the turn")
  assert(stop < 40, "S brakes")
  get_out(interactions)
  wait(1)

  -- The mech, back where the ride began.
  local mech = park("bigfoot", vector(-2, 0.15, -10), vector(2, 0.1, -10), { 0, 0.3827, 0, 0.9239 })
  interactions = get_in()
  wait(2)
  start = mech.Position
  press("W", 3)
  local walked = distance(start, mech.Position)
  wait(0.5)
  heading = mech.Forward
  press("E", 3.5)
  wait(0.5)
  local quarter = turned(heading, mech.Forward)
  print(string.format("mech: W walked %.1f m in 3 s, E turned it %.0f degrees", walked, quarter))
  assert(walked > 4, "W walks the mech")
  expect_near(quarter, 90, 8)
  local before = last_shot()
  press("MouseLeft", 0.6)
  local fired = last_shot() > before
  press("MouseRight", 0.2)
  assert(wait_for(function() return find("HomingMissile(Clone)") end, 2), "the right button launches a missile")
  assert(fired, "the left button fires the guns")
  shot("vehicles_keys_mech.png")
  get_out(interactions)
end)

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local helipad = vector(118, 0.3, 330)
  local interactions = get("PlayerInteractionsManager")
  interactions:TeleportPlayerToPosition(helipad + vector(-4, 0, -8))
  local gunship = wait_for(function()
    for _, body in ipairs(find_all("DrivableHelicopter")) do
      if active(body) and distance(body.Object.Position, helipad) < 3 then return body end
    end
  end, 8)
  wait(1)
  get("Hero").Position = gunship.Object.Position - gunship.Object.Right * 2.5
  wait_for(function() return interactions.LastDrivableVehicle == gunship end, 5)
  get_in()
  local flight = get("HelicopterController")
  wait_for(function() return flight.avaibleToFly end, 17)

  local body = gunship.Object
  local ground = body.Position.y
  press("Space", 3, body, nil, 12, 4)
  local climbed = body.Position.y - ground
  local from = body.Position
  press("W", 3, body, nil, 12, 4)
  local flown = distance(vector(from.x, 0, from.z), vector(body.Position.x, 0, body.Position.z))
  print(string.format("gunship: Space climbed %.0f m in 3 s, W flew it %.0f m in 3 s", climbed, flown))
  assert(climbed > 10, "Space climbs")
  assert(flown > 15, "W flies it forward")
  local guns = get("HelicopterGunController")
  local index = guns.currentLauncherPointIndex
  press("MouseRight", 0.3)
  assert(wait_for(function() return guns.currentLauncherPointIndex ~= index end, 2), "the right button fires a rocket")
  assert(find("Rocket(Clone)"), "and the rocket flies")
  local before = last_shot()
  press("MouseLeft", 1.5, body, nil, 12, 4)
  assert(last_shot() > before, "the left button fires the minigun")
  shot("vehicles_keys_gunship.png")
end)
