-- One pull of the shotgun's trigger at a sturdy soldier three steps ahead: one cartridge goes, and each of its eight
-- pellets lands as a hit of its own.

run({ scene = "Game", fresh = true, saves = NO_SALES, profile = { MoneyPlayerInfo = 20000, LvLPlayerInfo = 6 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  wait(0.5)
  local _, shotgun = buy_and_draw("SHOTGUN", "Main", 3)
  expect_equal(shotgun.Object.Name, "Shotgun(Clone)")
  wait(0.5)

  local soldier = passer_by_under_crosshair(3, "templates/city/npc/soldier")
  local before = soldier.Health.Current
  local rounds = shotgun.AmmoInCartridgeCount
  tap("Fire")
  wait(1)
  shot("combat_shotgun.png")
  expect_equal(shotgun.AmmoInCartridgeCount, rounds - 1)
  expect_equal(before - soldier.Health.Current, 8 * 12) -- ShotgunBulletsCount hits of Damage, not one
end)
