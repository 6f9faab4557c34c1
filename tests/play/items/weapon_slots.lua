-- The weapon slots, by touch. A rifle bought in the shop fits only the main slot and the two universal ones; a universal
-- slot is locked until bought, and with too few gems its purchase cannot be confirmed. In the main slot the rifle is
-- saved under that slot's key and its rounds are offered; it is still there after a restart, and taking it off stores
-- nothing in the slot. The titan form keeps the hero's slots and his weapons in them: the one he bought is open and
-- holds the rifle, the other is still for sale, and its lock on the weapon panel sells it.

local function usable(slot)
  return get("WeaponSlots/Slots/" .. slot .. ":Button").interactable
end

local function in_slot(n)
  return profile("Loadout").Weapons["WeaponSlot" .. n]
end

run({ scene = "Game", fresh = true, date = "2030-06-15T12:00:00+00:00", saves = NO_SALES,
      profile = { MoneyPlayerInfo = 10000, GemsPlayerInfo = 20, LvLPlayerInfo = 6 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  open_shop()
  select_weapon("Rifle")
  tap("Buy")
  wait_for(function() return active("WeaponSlots") end, 2)
  wait(0.4)
  expect_equal(get("PlayerInfoManager").Money, 5000)
  for slot, fits in pairs({ Melee = false, Sidearm = false, Main = true, Heavy = false, Extra1 = true, Extra2 = true }) do
    assert(usable(slot) == fits, slot .. (fits and " takes" or " does not take") .. " a rifle")
  end
  assert(get("WeaponSlots/Slots/Extra1:DialogWeaponSlotHelper").BuyFirst, "the universal slot is still for sale")
  shot("weapon-slots-rifle.png")

  -- A locked slot asks to be bought first; 20 gems do not pay for it.
  tap("Extra1")
  wait_for(function() return active("YesNoDialog/Content") end, 2)
  wait(0.3)
  assert(sees("BUY SLOT?"), "the prompt asks to buy the slot")
  assert(sees("30 gems"), "for its list price in gems")
  assert(not get(PROMPT_YES .. ":Button").interactable, "too few gems to say yes")
  shot("weapon-slots-buy-slot.png")
  tap("YesNoDialog/Content/Frame/Content/Buttons/No")
  wait_for(function() return not active("YesNoDialog/Content") end, 2)
  expect_equal(get("PlayerInfoManager").Gems, 20)
  assert(active("WeaponSlots"), "the dialog stays open")
  expect_equal(in_slot(5), nil)

  tap("Main")
  wait_for(function() return not active("WeaponSlots") end, 2)
  expect_equal(in_slot(3), 108)
  assert(active("ShopScreen/Content/Info/Buttons/Ammo") or reachable("Ammo"), "the rifle's rounds are offered")
  assert(sees("UNEQUIP"), "the rifle is worn")
  close_shop()
end)

run({ scene = "Game", profile = { GemsPlayerInfo = 40 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  expect_equal(in_slot(3), 108)
  assert(get("WeaponController").WeaponSet.Slots[4].WeaponPrefab, "the hero carries the rifle again") -- Lua counts from 1
  open_shop()
  select_weapon("Rifle")
  assert(sees("UNEQUIP"), "still in its slot after the restart")
  tap("UNEQUIP")
  expect_equal(in_slot(3), 0)
  assert(sees("EQUIP") and not sees("UNEQUIP"), "it can be put on again")
  assert(not get("WeaponController").WeaponSet.Slots[4].WeaponPrefab, "the hero no longer carries it")

  -- With 40 gems the universal slot is bought from the dialog, and the rifle goes into it.
  tap("EQUIP")
  wait_for(function() return active("WeaponSlots") end, 2)
  wait(0.4)
  tap("Extra1")
  wait_for(function() return active("YesNoDialog/Content") end, 2)
  wait(0.3)
  assert(get(PROMPT_YES .. ":Button").interactable, "enough gems now")
  tap(PROMPT_YES)
  wait_for(function() return not active("YesNoDialog/Content") end, 2)
  expect_equal(get("PlayerInfoManager").Gems, 10)
  assert(not get("WeaponSlots/Slots/Extra1:DialogWeaponSlotHelper").BuyFirst, "the slot is open")
  assert(get("WeaponSlots/Slots/Extra2:DialogWeaponSlotHelper").BuyFirst, "the other stays for sale")
  tap("Extra1")
  wait_for(function() return not active("WeaponSlots") end, 2)
  expect_equal(in_slot(5), 108)
  close_shop()
end)

run({ scene = "Game", profile = { GemsPlayerInfo = 80 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  open_shop()
  become_titan()
  local titan = get("HeroHeavy(Clone):WeaponController").WeaponSet.Slots
  expect_equal(titan[6].BuyToUnlock.Object.Name, "WeaponSlot1") -- Lua counts from 1
  expect_equal(titan[7].BuyToUnlock.Object.Name, "WeaponSlot2")
  assert(titan[6].WeaponPrefab, "the bought slot holds the rifle in this form too")
  assert(not titan[4].WeaponPrefab, "the main slot the rifle left stays empty")

  tap("WeaponPanel")
  wait_for(function() return active("WeaponChoice") end, 2)
  wait(0.3)
  local lock = get("ShopManager").ShopIcons.LockedSlotSprite
  assert(get("WeaponChoice/Row/Slot5/Picture:Image").sprite ~= lock, "the bought slot is open in this form too")
  assert(get("WeaponChoice/Row/Slot5:Button").interactable, "and holds the rifle")
  expect_equal(get("WeaponChoice/Row/Slot6/Picture:Image").sprite, lock)
  shot("weapon-slots-titan.png")
  tap("Slot6")
  wait_for(function() return active("YesNoDialog/Content") end, 2)
  wait(0.3)
  assert(sees("BUY SLOT?"), "the locked slot asks to be bought")
  tap(PROMPT_YES)
  wait_for(function() return not active("YesNoDialog/Content") end, 2)
  expect_equal(get("PlayerInfoManager").Gems, 8)
  assert(get("WeaponChoice/Row/Slot6/Picture:Image").sprite ~= lock, "bought, the slot opens at once")
  assert(get("WeaponChoice/Row/Slot6:Button").interactable == false, "and stands empty")
  tap("WeaponChoice/Close")
end)
