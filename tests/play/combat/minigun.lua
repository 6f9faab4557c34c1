-- The minigun, bought with gems and held down: its barrels spin up, it fires a stream of rounds from its reserve, and
-- a passer-by two steps ahead under the crosshair goes down under it.

run({ scene = "Game", fresh = true, saves = NO_SALES, profile = { GemsPlayerInfo = 200, VipLvLPlayerInfo = 2 } }, function()
  wait(0.5)
  open_shop()
  buy_weapon("Minigun", "Heavy")
  close_shop()
  choose_weapon(4)
  local weapons = get("Hero:WeaponController")
  expect_equal(weapons.CurrentWeapon.Object.Name, "Minigun(Clone)")

  local status = passer_by_under_crosshair(2) -- set-up: a passer-by two steps ahead, under the crosshair
  local before = status.Health.Current
  local finger = hold("Fire")
  wait(3)
  shot("minigun_fire.png")
  release(finger)
  assert(weapons.CurrentWeapon.AmmoInCartridgeCount < 120, "the held trigger fires")
  assert(status.Dead or status.Health.Current < before, "the rounds strike the passer-by ahead")
end)
