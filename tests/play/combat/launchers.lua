-- The hero buys a grenade launcher and an incendiary launcher and fires them down the street by touch: the grenade
-- flies in an arc with a trail and bursts where it lands; the incendiary round leaves the ground burning, and the
-- fire hurts the hero over time when he walks into it.

local function flying(name, kind)
  return find(name .. "(Clone)") ~= nil and get(name .. "(Clone):" .. (kind or "BallisticProjectile")).InFlight
end

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 60000, GemsPlayerInfo = 30, LvLPlayerInfo = 10 } }, function()
  wait(0.5)
  open_shop()
  buy_weapon("GrenadeLauncher", "Heavy")
  buy_weapon("IncendiaryLauncher", "Extra1") -- buying the universal slot for 30 gems first
  close_shop()

  -- Fire on the pavement a few steps ahead, then walk into it.
  local weapons = get("Hero:WeaponController")
  local hero = get("Hero:Player")
  choose_weapon(5)
  expect_equal(weapons.CurrentWeapon.Object.Name, "IncendiaryLauncher(Clone)")
  release(drag("LookPad", { -90, -70 }, 0.3))
  local finger = hold("Fire")
  wait_for(function() return flying("IncendiaryGrenade", "EffectAreaProjectile") end, 3)
  release(finger)
  wait_for(function()
    return find("FirePool(Clone)") ~= nil and get("FirePool(Clone):DamageOverTimeArea").IsActive
  end, 8)
  wait(2.5)
  shot("fire_pool.png")
  expect_equal(hero.HealthCurrent, 100)
  local stick = hold("MoveStick")
  drag(stick, { 0, 70 })
  wait_for(function() return hero.HealthCurrent < 100 end, 6)
  release(stick)
  local burnt = hero.HealthCurrent
  wait(1.2)
  shot("fire_burns.png")
  assert(hero.HealthCurrent < burnt, "the fire goes on burning him while he stands in it")
  stick = hold("MoveStick")
  drag(stick, { 0, -70 })
  wait(2.5)
  release(stick)
  burnt = hero.HealthCurrent
  wait(1.2)
  assert(hero.HealthCurrent >= burnt, "out of the fire he burns no more")

  -- A grenade across the road: it flies in an arc with a trail and bursts where it lands.
  choose_weapon(4)
  expect_equal(weapons.CurrentWeapon.Object.Name, "GrenadeLauncher(Clone)")
  stick = hold("MoveStick")
  drag(stick, { 0, 70 })
  wait(0.6)
  release(stick)
  release(drag("LookPad", { 160, 60 }, 0.3))
  wait(0.5)
  finger = hold("Fire")
  wait_for(function() return flying("Grenade") end, 3)
  release(finger)
  frames(10)
  shot("grenade_flying.png")
  wait_for(function() return not flying("Grenade") end, 8)
  frames(6)
  shot("grenade_blast.png")
end)
