-- The hero does not fire on a friend: with a gun drawn on a passer-by who is Friendly to him, held fire spends no round,
-- and his fists do him no harm. Once the same passer-by stands neutral, the gun fires.

run({ scene = "Game", fresh = true, saves = NO_SALES, profile = { MoneyPlayerInfo = 3000 } }, function()
  wait(0.5)
  open_shop()
  buy_pistol()
  close_shop()
  choose_weapon(2)
  local weapons = get("Hero:WeaponController")
  expect_equal(weapons.CurrentWeapon.Object.Name, "Pistol(Clone)")

  -- Set-up: the clerks stand with the hero.
  local factions = get("FactionsManager")
  factions:ChangeRelation("Civilian_Clerks", 20)
  local friend = passer_by_under_crosshair(4)
  local before = friend.Health.Current
  local finger = hold("Fire")
  wait(3)
  release(finger)
  expect_equal(weapons.CurrentWeapon.AmmoInCartridgeCount, 12)
  expect_equal(friend.Health.Current, before)

  -- Bare-handed, within reach: the blows land on nobody.
  choose_weapon(0)
  local near = passer_by_under_crosshair(1)
  finger = hold("Fire")
  wait(1.5)
  release(finger)
  expect_equal(near.Health.Current, before)
  expect_equal(factions.WantedStars, 0)

  -- The same passer-by, neutral again: the gun fires on him.
  factions:ChangeRelation("Civilian_Clerks", -20)
  choose_weapon(2)
  finger = hold("Fire")
  wait(2)
  release(finger)
  assert(weapons.CurrentWeapon.AmmoInCartridgeCount < 12, "a neutral passer-by is fired on")
  assert(friend.Dead or friend.Health.Current < before, "and hit")
end)
