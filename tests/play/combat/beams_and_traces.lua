-- Shots that show: the assault rifle's rounds streak from the muzzle, and heat vision, bought in the shop, burns a
-- man under the crosshair with a beam from each eye while it eats the hero's stamina.

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 60000, LvLPlayerInfo = 10 } }, function()
  wait(0.5)
  open_shop()
  buy_weapon("Rifle", "Main")
  buy_weapon("HeatVision", "Heavy")
  close_shop()

  -- Rifle fire down the street: every round leaves a trace.
  choose_weapon(3)
  local weapons = get("Hero:WeaponController")
  expect_equal(weapons.CurrentWeapon.Object.Name, "AssaultRifle(Clone)")
  release(drag("LookPad", { 160, 40 }, 0.3))
  local trace = get("Trace/Streak:ParticleSystem")
  local finger = hold("Fire")
  wait(0.6)
  wait_for(function() return trace.ParticleCount > 0 end, 3)
  frames(1)
  shot("rifle_traces.png")
  release(finger)

  -- Heat vision on a man standing under the crosshair.
  choose_weapon(4)
  expect_equal(weapons.CurrentWeapon.Object.Name, "HeatVision(Clone)")
  release(drag("LookPad", { 0, -60 }, 0.3))
  wait(1)
  local spot = crosshair_at_height(1)
  local man = get("PoolManager"):GetFromPool("@templates/city/npc/clerk", vector(spot.x, 0.15, spot.z), { 0, 0, 0, 1 })
  local status = man.StatusNpc
  assert(distance(man.Position, get("Hero").Position) < 25, "the man stands a short way down the street")
  wait(0.5)
  local player = get("Hero:Player")
  local stamina = player.Stamina
  finger = hold("Fire")
  wait_for(function() return status.HealthCurrent < status.HealthMax end, 4)
  wait(0.3)
  shot("heat_vision.png")
  release(finger)
  assert(player.Stamina < stamina, "the beams cost stamina")
end)
