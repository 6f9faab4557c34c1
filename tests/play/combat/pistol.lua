-- The hero buys a pistol, takes it from the weapon panel, and fires it down the street: the counter counts down, the
-- muzzle flashes, and an empty cartridge reloads from the reserve that the store keeps.

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 3000 } }, function()
  wait(0.5)
  open_shop()
  buy_pistol()
  close_shop()

  tap("WeaponPanel")
  wait_for(function() return active("WeaponChoice") end, 2)
  expect_equal(time_scale(), 0)
  wait(0.3)
  shot("weapon_choice.png")
  tap("Slot2")
  wait_for(function() return not active("WeaponChoice") end, 2)
  assert(time_scale() > 0, "choosing resumes play")
  local weapons = get("Hero:WeaponController")
  expect_equal(weapons.CurrentWeapon.Object.Name, "Pistol(Clone)")
  wait_for(function() return sees("12 / 18") end, 2)

  local finger = hold("Fire")
  wait_for(function() return weapons.CurrentWeapon.AmmoInCartridgeCount < 10 end, 4)
  frames(1)
  shot("pistol_fire.png")
  wait_for(function() return weapons.CurrentWeapon.IsRecharging end, 8)
  release(finger)
  wait_for(function() return sees("12 / 6") end, 4)
  shot("pistol_reloaded.png")
end)

run({ scene = "Game" }, function()
  -- Quitting gave the cartridge back to the reserve: 12 in the cartridge and 6 behind it make 18.
  wait(0.5)
  expect_equal(get("AmmoManager"):Reserve("mm9"), 18)
  local weapons = get("Hero:WeaponController")
  expect_equal(weapons.CurrentWeapon.Object.Name, "Fists")
end)
