-- Leaving a car at speed: the hero jumps out, tumbles as a ragdoll and gets up again with his own controls, while
-- the car rolls on without him.

--- Gets the hero into a saloon by touch and floors it past 15 m/s; returns the manager, the car, its body and the
--- finger on the gas.
local function speed_away()
  local interactions = get("PlayerInteractionsManager")
  interactions:TeleportPlayerToPosition(vector(-8, 0.3, 12))
  wait(1.5)
  local car = get("PoolManager"):GetFromPool("@templates/vehicles/saloon", vector(-6.4, 0.3, 12.6), { 0, 0, 0, 1 })
  local body = car:find("DrivableCar")
  tap("GetInButton", 3)
  wait_for(function() return interactions.sitInVehicle end, 10)
  wait_for(function() return active("Car/GetOutButton") end, 6)
  local gas = hold("Gas")
  wait_for(function() return body.Speed > 15 * 3.6 + 5 end, 10)
  return interactions, car, body, gas
end

run({ scene = "Game" }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local hero = get("Hero:Player")
  local interactions, _, body = speed_away()
  tap("Car/GetOutButton")
  release()
  wait_for(function() return not interactions.inVehicle end, 1)
  wait_for(function() return hero.currentRagdoll ~= nil end, 3)
  assert(not body.IsDriven, "the car goes on alone")
  shot("hero_car_jump_out.png")
  wait_for(function() return hero.currentRagdoll == nil end, 15)
  wait(1.5)
  assert(get("Hero").Parent == nil and active("Hero/Model"), "he stands, visible, on his own")
  assert(active("MoveStick"), "with his own controls")
  local from = get("Hero").Position
  local stick = hold("MoveStick")
  drag(stick, { 70, 0 }) -- off the pavement, clear of its trees
  wait(1)
  release(stick)
  assert(distance(get("Hero").Position, from) > 1, "and walks off")
  shot("hero_car_jumped_up.png")
end)

-- Killed at the wheel at speed, the hero only falls out dead: no living jump-out gives the corpse a way to get up.
run({ scene = "Game", fresh = true }, function()
  settle_in_city()
  local hero = get("Hero:Player")
  local _, car, _, gas = speed_away()
  local status = car:find("Status"):find("VehicleStatus")
  status:OnHit("Explosion", status.HealthNow + 1000) -- a rocket from nowhere
  release(gas)
  wait_for(function() return hero.Dead end, 2)
  for _ = 1, 150 do -- past the end of the living jump-out's clip
    local corpse = hero.currentRagdoll
    assert(corpse == nil or corpse:find("RagdollWakeUper") == nil, "the corpse cannot get up")
    frames(1)
  end
  wait_for(function() return not hero.Dead and not active("DeathPanel") end, 30)
  wait(1)
  assert(hero.currentRagdoll == nil and active("Hero/Model"), "back, standing and visible")
end)
