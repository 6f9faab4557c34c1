-- The pistol's reload and a restart keep every round: with 60 rounds owned the counter reads 12 / 48; twelve shots
-- and fire held on fire nothing during the reload; the reload ends with 12 / 36 and 36 stored; leaving for the menu
-- stores 48, the loaded cartridge given back; after a restart the pistol draws 12 / 36 again.

local NINE_MM = 201 -- the shop's 9 mm rounds

run({ scene = "Game", fresh = true, saves = NO_SALES, profile = { MoneyPlayerInfo = 3000 } }, function()
  wait(0.5)
  open_shop()
  buy_pistol()
  tap("AMMO")
  tap("9 MM ROUNDS")
  tap("+30")
  close_shop()
  expect_equal(bought_amount(NINE_MM), 60)
  choose_weapon(2)
  local pistol = get("Hero:WeaponController").CurrentWeapon
  expect_equal(pistol.Object.Name, "Pistol(Clone)")
  wait_for(function() return sees("12 / 48") end, 2)

  local finger = hold("Fire")
  wait_for(function() return pistol.IsRecharging end, 8)
  local last = pistol.lastAttackTime
  local began = game_time()
  wait(pistol.RechargeDelay * 0.6)
  expect_equal(pistol.lastAttackTime, last) -- nothing fires while it reloads
  expect_equal(pistol.AmmoInCartridgeCount, 0)
  release(finger)
  wait_for(function() return not pistol.IsRecharging end, 4)
  print(string.format("reloaded %.2f s after it began, against %.2f", game_time() - began, pistol.RechargeDelay))
  assert(game_time() - began >= pistol.RechargeDelay - 0.05, "the reload takes its time")
  assert(sees("12 / 36"), "C / R - 2C")
  expect_equal(bought_amount(NINE_MM), 36)

  leave_to_menu()
  expect_equal(bought_amount(NINE_MM), 48) -- the cartridge goes back to the reserve
end)

run({ scene = "Game" }, function()
  draw_after_restart(2, "Pistol(Clone)")
  wait_for(function() return sees("12 / 36") end, 2)
end)
