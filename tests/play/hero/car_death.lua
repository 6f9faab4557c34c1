-- Death at the wheel: the hero, in body armour, takes a parked car by touch, the car is shot until it blows up, and
-- the hero dies in it all the same: the blast's killing hit passes armour by. He comes back at the nearest hospital for the usual price, out of the car, visible, on his own controls, and
-- the get-in button no longer offers the wreck.

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 2000, BodyArmor = 50.0 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local interactions = get("PlayerInteractionsManager")
  interactions:TeleportPlayerToPosition(vector(-8, 0.3, 12))
  wait(1.5)
  local car = get("PoolManager"):GetFromPool("@templates/vehicles/saloon", vector(-6.4, 0.3, 12.6), { 0, 0, 0, 1 })
  local hero = get("Hero:Player")
  local hospital = get("Hospital1").Position
  assert(active("ArmorBar"), "he wears armour")
  tap("GetInButton", 3)
  wait_for(function() return interactions.sitInVehicle end, 10)

  local status = car:find("Status"):find("VehicleStatus")
  status:OnHit("Bullet", status.HealthNow + 1000)
  wait_for(function() return hero.Dead end, 3)
  assert(not interactions.inVehicle, "a dead hero is out of the car")
  wait_for(function() return active("DeathPanel") end, 2)
  shot("hero_car_death.png")

  wait_for(function() return not hero.Dead end, 20)
  wait_for(function() return not active("DeathPanel") end, 20)
  wait(1)
  expect_near(hero.HealthCurrent, hero.HealthMax)
  assert(distance(get("Hero").Position, hospital) < 2, "back at the nearest hospital")
  assert(get("Hero").Parent == nil, "on his own, not in a wreck")
  assert(active("Hero/Model"), "and visible")
  assert(hero.currentRagdoll == nil, "no ragdoll is left to wake")
  assert(active("MoveStick") and not active("Car/SteeringWheel"), "with his own controls")
  assert(not active("GetInButton"), "nothing offers the wreck")
  expect_equal(profile("MoneyPlayerInfo"), 1500)
  shot("hero_car_death_back.png")
  local from = get("Hero").Position
  local stick = hold("MoveStick")
  drag(stick, { 0, 70 })
  wait(1)
  release(stick)
  assert(distance(get("Hero").Position, from) > 1, "and walks off")
end)
