-- Death at the wheel: the hero, in body armour and with a spare bought in the shop, takes a battered car by touch and
-- drives it until it burns out and blows up. He dies in it all the same (the blast's killing hit passes armour by and
-- leaves the spare unused), comes back at the nearest hospital for the usual price, out of the car, visible, on his own
-- controls, and the death counts as a car accident. In a later game, with no armour on, a landing from high up kills
-- him without knocking him down first, and that death counts as a fall, whatever grazes him once he is back.

local function death_kinds_left()
  local left = {}
  for _, kind in ipairs(get("HardLessons:SuicideAchievment").deathYouNeed) do left[kind] = true end
  return left
end

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 2000, BodyArmor = 50.0 } }, function()
  settle_in_city()
  open_shop()
  buy_armour()
  close_shop()
  expect_equal(owned_on_hud("ArmorButton"), 1)
  local armour = get("BodyArmorManager")
  assert(active("ArmorBar"), "he wears armour")
  expect_near(armour.Armor, 50)
  assert(death_kinds_left().CarAccident)

  local interactions = get("PlayerInteractionsManager")
  interactions:TeleportPlayerToPosition(vector(-8, 0.3, 12))
  wait(1.5)
  local car = get("PoolManager"):GetFromPool("@templates/vehicles/saloon", vector(-6.4, 0.3, 12.6), { 0, 0, 0, 1 })
  local status = car:find("Status"):find("VehicleStatus")
  status:OnHit("Bullet", status.HealthNow * 0.78) -- a car that has seen better days
  local hero = get("Hero:Player")
  local hospital = get("Hospital1").Position
  tap("GetInButton", 3)
  wait_for(function() return interactions.sitInVehicle end, 10)

  local gas = hold("Gas", 2)
  wait_for(function() return status.Burning end, 10)
  shot("hero_car_burning.png")
  wait_for(function() return hero.Dead end, 30)
  release(gas)
  assert(not interactions.inVehicle, "a dead hero is out of the car")
  expect_near(armour.Armor, 50)
  expect_equal(owned_on_hud("ArmorButton"), 1)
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
  expect_equal(get("PlayerInfoManager").Money, 2000 - 250 - 500)
  wait_for(function() return not death_kinds_left().CarAccident end, 5)
  shot("hero_car_death_back.png")
  local from = get("Hero").Position
  local stick = hold("MoveStick")
  drag(stick, { 0, 70 })
  wait(1)
  release(stick)
  assert(distance(get("Hero").Position, from) > 1, "and walks off")
end)

run({ scene = "Game", profile = { BodyArmor = 0.0 } }, function()
  settle_in_city()
  assert(not active("ArmorBar"), "no armour on")
  assert(death_kinds_left().Falling)
  local hero = get("Hero:Player")
  get("PlayerInteractionsManager"):TeleportPlayerToPosition(vector(-8, 45, 12))
  wait_for(function() return hero.Dead end, 8)
  expect_equal(hero.LastDamageType, "Collision")
  frames(2)
  local corpse = hero.currentRagdoll
  assert(corpse ~= nil, "he lies as a ragdoll")
  assert(corpse:find("RagdollWakeUper") == nil, "a fatal landing knocks down no one who could get up")
  -- Alive again while the message is typed, he is grazed by a bullet: the death still counts as the fall.
  wait_for(function() return not hero.Dead end, 15)
  hero:OnHit("Bullet", 1)
  expect_equal(hero.LastDamageType, "Bullet")
  wait_for(function() return not death_kinds_left().Falling end, 30)
  assert(death_kinds_left().Shooting, "the graze is not what killed him")
  assert(not death_kinds_left().CarAccident, "the car accident is still counted")
end)
