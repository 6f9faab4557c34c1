-- The shop and the weapon panel, as a player works them from the HUD.

--- Opens the shop from the HUD and waits while it fades in.
function open_shop()
  tap("ShopButton", 5)
  wait_for(function() return active("ShopScreen") end, 2)
  wait(0.6)
end

--- Buys the chosen weapon and puts it in the slot of the weapon dialog named `slot`.
function buy_into_slot(slot)
  tap("Buy")
  wait_for(function() return active("WeaponSlots") end, 2)
  wait(0.4)
  tap(slot)
  wait_for(function() return not active("WeaponSlots") end, 2)
end

--- Buys the pistol in the open shop and puts it in the sidearm slot.
function buy_pistol()
  tap("WEAPONS")
  tap("Pistol")
  buy_into_slot("Sidearm")
end

--- Buys the pistol from the HUD's shop, goes back to play and draws it; returns the hero's weapon controller.
function draw_pistol()
  open_shop()
  buy_pistol()
  close_shop()
  choose_weapon(2)
  local weapons = get("Hero:WeaponController")
  expect_equal(weapons.CurrentWeapon.Object.Name, "Pistol(Clone)")
  return weapons
end

--- After a restart: the hero comes back bare-handed and draws the weapon kept in the panel's slot `index`, whose
--- object is named `name`; returns his weapon controller.
function draw_after_restart(index, name)
  wait_for(function() return not active("Waiting/Panel") end, 10)
  wait(0.5)
  local weapons = get("Hero:WeaponController")
  expect_equal(weapons.CurrentWeapon.Object.Name, "Fists")
  choose_weapon(index)
  expect_equal(weapons.CurrentWeapon.Object.Name, name)
  return weapons
end

--- Buys a superpower in the open shop's SUPERPOWERS and puts it on.
function buy_power(name)
  tap(name)
  tap("Buy")
  tap("Equip")
end

--- From the HUD, buys the superpowers named, in that order, puts each on and goes back to play.
function buy_powers(...)
  open_shop()
  tap("SUPERPOWERS")
  for _, name in ipairs({ ... }) do buy_power(name) end
  close_shop()
end

--- Buys the item the open shop shows `count` times, seeing off the pop-up of the achievement for the tenth purchase.
function buy_times(count)
  for _ = 1, count do
    tap("Buy")
    wait(0.3)
    if reachable("Great") then tap("Great") end
  end
end

--- Buys `count` body armours (one by default) in the open shop.
function buy_armour(count)
  tap("ARMOUR")
  tap("BodyArmor")
  buy_times(count or 1)
end

--- Leaves the shop for play.
function close_shop()
  tap("Back")
  wait_for(function() return not active("ShopScreen") and reachable("ShopButton") end, 3)
end

--- From the open shop, buys the titan form, switches it on and goes back to play as the titan.
function become_titan()
  tap("BONUSES")
  tap("TitanForm")
  tap("Buy")
  tap("Equip")
  close_shop()
  wait_for(function() return find("HeroHeavy(Clone)") and active("HeroHeavy(Clone)") end, 3)
end

--- Takes a weapon from the weapon panel by its slot, counted from 0 as the panel counts them.
function choose_weapon(slot)
  tap("WeaponPanel")
  wait_for(function() return active("WeaponChoice") end, 2)
  wait(0.3)
  tap("Slot" .. slot)
  wait_for(function() return not active("WeaponChoice") end, 2)
end

--- Shows a weapon in the open shop, scrolling the list down to it.
function select_weapon(item)
  tap("WEAPONS")
  for _ = 1, 4 do
    if reachable(item) then break end
    local finger = hold("Elements/Weapons")
    drag(finger, { 0, 300 })
    release(finger)
    wait(0.4)
  end
  tap(item)
end

--- The yes button of the scene's yes-or-no question, such as the one that sells a locked weapon slot.
PROMPT_YES = "YesNoDialog/Content/Frame/Content/Buttons/Yes"

--- Buys a weapon in the open shop and puts it in the named slot, buying the slot first when it is locked.
function buy_weapon(item, slot)
  select_weapon(item)
  tap("Buy")
  wait_for(function() return active("WeaponSlots") end, 2)
  wait(0.4)
  tap(slot)
  if wait_for(function() return active("YesNoDialog/Content") or not active("WeaponSlots") end, 2) and
     active("YesNoDialog/Content") then
    wait(0.3)
    tap(PROMPT_YES)
    wait_for(function() return not active("YesNoDialog/Content") end, 2)
    tap(slot)
  end
  wait_for(function() return not active("WeaponSlots") end, 2)
end

--- Saves for `run({ saves = NO_SALES })`: no sales today (2030-06-15), so that prices and the world's chances do not
--- depend on what the catalogue holds.
NO_SALES = {
  v1_3_SalesUpdateTime = '{"$content":135521856000000000,"$type":"System.Int64"}', -- 2030-06-15, local midnight
  v1_3_CurrentSales = '{"$content":[],"$type":"System.Collections.Generic.Dictionary`2[[System.Int32],[System.Int32]]"}',
}

--- Buys a weapon as `buy_weapon` does, leaves the shop and draws it from the panel's slot `index`; returns the
--- hero's weapon controller and the weapon in his hand.
function buy_and_draw(item, slot, index)
  open_shop()
  buy_weapon(item, slot)
  close_shop()
  choose_weapon(index)
  local weapons = get("Hero:WeaponController")
  return weapons, weapons.CurrentWeapon
end

--- How many of an item the HUD's equipment button shows as owned: "ArmorButton" or "HealthKitButton".
function owned_on_hud(button)
  return tonumber(get(button .. "/Count/Amount:Text").text)
end
