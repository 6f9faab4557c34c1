-- The blaster runs on the hero's stamina: its cells are not sold, and the counter's reserve is his stamina, which
-- a reload does not spend.

run({ scene = "Game", fresh = true, saves = NO_SALES, profile = { MoneyPlayerInfo = 8000, LvLPlayerInfo = 7 } }, function()
  wait(0.5)
  open_shop()
  tap("AMMO")
  assert(not find("Elements/Ammunition/Viewport/Content/HeavyCells"), "no cells for sale")
  tap("WEAPONS")
  for _ = 1, 6 do
    if reachable("Blaster") then break end
    release(drag(hold("Elements/Weapons"), { 0, 300 }))
    wait(0.4)
  end
  tap("Blaster")
  buy_into_slot("Sidearm")
  assert(not active("ShopScreen/Content/Info/Buttons/Ammo"), "nothing to buy for it")
  close_shop()

  choose_weapon(2)
  local weapons = get("Hero:WeaponController")
  local blaster = weapons.CurrentWeapon
  expect_equal(blaster.Object.Name, "Blaster(Clone)")
  local stamina = get("Hero:Player").stats.stamina
  wait_for(function() return sees(("%d / %d"):format(blaster.AmmoInCartridgeCount, math.floor(stamina.Current))) end, 2)

  -- A whole cartridge, and its reload: the reserve is still the stamina, none of it spent on the cells.
  local finger = hold("Fire")
  wait_for(function() return blaster.IsRecharging end, 10)
  release(finger)
  wait_for(function() return not blaster.IsRecharging end, 4)
  expect_equal(blaster.AmmoInCartridgeCount, blaster.AmmoCartridgeCapacity)
  expect_equal(blaster.Reserve, math.floor(stamina.Current))
  assert(sees(("10 / %d"):format(math.floor(stamina.Current))), "the counter reads the stamina as its reserve")
  shot("blaster-on-stamina.png")
end)
