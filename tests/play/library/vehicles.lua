-- Shared steps of the heavy-vehicle scripts: a vehicle from its pool beside the hero, looked at, then climbed into.

--- Puts the hero at `place.at + place.hero` and a vehicle of `place.template` at `place.at + place.vehicle`, turned
--- by `place.rotation`, and lets it settle. With `place.camera` the camera then looks at it from that offset and
--- saves `place.picture`. Returns the vehicle's object and, with `place.body`, that component of it.
function park_beside_hero(place)
  get("Hero").Position = place.at + place.hero
  local vehicle = get("PoolManager"):GetFromPool("@templates/vehicles/" .. place.template, place.at + place.vehicle,
    place.rotation or { 0, 0, 0, 1 })
  local body = place.body and vehicle:find(place.body)
  wait(1.5)
  if place.camera then
    local camera = get("Camera").Object
    camera.Position = vehicle.Position + place.camera
    camera:LookAt(vehicle.Position + vector(0, 1.5, 0))
    shot(place.picture)
  end
  return vehicle, body
end

--- Taps "GetInButton" and waits until the hero sits in the vehicle beside him. Returns the interactions manager.
function climb_in()
  local interactions = get("PlayerInteractionsManager")
  tap("GetInButton", 3)
  wait_for(function() return interactions.sitInVehicle end, 8)
  return interactions
end

--- Set-up: a vehicle of `template` stands empty at the kerb ahead of the hero; then he walks to it and gets in by
--- touch, once the get-in button offers that one (by its object's `name`, when given). Returns the vehicle.
function get_into_parked(template, name)
  local interactions = get("PlayerInteractionsManager")
  local hero = get("Hero")
  local vehicle = spawn("templates/vehicles/" .. template, hero.Position + hero.Forward * 7 + vector(0, 0.4, 0),
    vector(0, hero.EulerAngles.y + 90, 0))
  wait(1)
  walk_to(vehicle.Position, function()
    local offered = interactions.LastDrivableVehicle
    return reachable("GetInButton") and (name == nil or (offered ~= nil and offered.Object.Name == name))
  end, 20)
  tap("GetInButton")
  wait_for(function() return interactions.inVehicle end, 8)
  return vehicle
end

--- A car of `template` from its pool at `at`, facing north, with a civilian driver seated in it. Returns the car's
--- body and the driver.
function car_with_driver(template, at)
  local pool = get("PoolManager")
  local car = pool:GetFromPool("@templates/vehicles/" .. template, at, { 0, 0, 0, 1 }):find("DrivableCar")
  local driver = pool:GetFromPool("@templates/vehicles/drivers/civilian", car.Position, { 0, 0, 0, 1 })
  driver:SeatIn(car)
  return car, driver
end

--- A motorbike from its pool at `at`, standing across the hero's way, with a civilian rider seated on it. Returns the
--- bike and the rider.
function ridden_motorbike(at)
  local hero = get("Hero")
  local pool = get("PoolManager")
  local yaw = math.atan(hero.Forward.x, hero.Forward.z) + math.pi / 2
  local across = { 0, math.sin(yaw / 2), 0, math.cos(yaw / 2) }
  local bike = pool:GetFromPool("@templates/vehicles/motorbike", at + vector(0, 0.1, 0), across):find("DrivableMotorcycle")
  local rider = pool:GetFromPool("@templates/vehicles/drivers/civilian", bike.Position, across)
  rider:SeatIn(bike)
  bike:ConstraintsSetup(true)
  return bike, rider
end

--- The hero takes a motorbike at the kerb of the western avenue, facing its long straight to the north, by the get-in
--- button. Returns the bike's handle and the interactions manager once he is in.
function board_motorbike()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local interactions = get("PlayerInteractionsManager")
  interactions:TeleportPlayerToPosition(vector(-197.5, 0.3, 4))
  wait(1)
  local bike = get("PoolManager"):GetFromPool("@templates/vehicles/motorbike", vector(-199, 0.3, 4), { 0, 0, 0, 1 })
  wait(1)
  wait_for(function() return interactions.LastDrivableVehicle ~= nil and active("GetInButton") end, 5)
  tap("GetInButton", 3)
  wait_for(function() return interactions.inVehicle end, 8)
  return bike, interactions
end

--- A finger on the rim of the car's steering wheel, which turns it as a player's thumb does: round the hub, a little
--- each frame, so that the wheel follows it. `to(axis)` brings the wheel to that share of full lock (1 is right).
function steering_wheel()
  local wheel = get("Car/SteeringWheel:Wheel")
  local hub = point_of("Car/SteeringWheel")
  local rim = 110
  local finger = hold({ hub.x, hub.y + rim })
  local at = 90 -- where the finger is on the rim, in degrees anticlockwise from the right
  local self = {}
  function self.to(axis)
    -- The wheel turns with the finger, anticlockwise to the left; 540 degrees is full lock.
    for _ = 1, 8 do
      local left = -axis * 540 - wheel.Angle
      if math.abs(left) < 5 then break end
      local from = hub + vector(math.cos(math.rad(at)) * rim, math.sin(math.rad(at)) * rim)
      at = at + math.max(-25, math.min(25, left))
      local to = hub + vector(math.cos(math.rad(at)) * rim, math.sin(math.rad(at)) * rim)
      drag(finger, { to.x - from.x, to.y - from.y }, 1 / 60)
    end
  end
  --- Turns the wheel all the way to `axis`, however far that is, before it returns.
  function self.turn_to(axis)
    for _ = 1, 20 do
      if math.abs(-axis * 540 - wheel.Angle) < 5 then return end
      self.to(axis)
    end
  end
  function self.release() release(finger) end
  return self
end
