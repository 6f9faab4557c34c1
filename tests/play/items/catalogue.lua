-- Every item the shop lists can be bought and used. A hero with money and gems to spare, at the top level and VIP,
-- walks the whole shop by touch: each weapon goes into a slot and is drawn and fired (or swung), each garment is worn,
-- each superpower put on, each power-up switched on, each vehicle made the one in the garage, and every pack, bonus,
-- kit and armour pays what it says. (The properties are sold from their marks on the map: see property.lua.)

local CATEGORIES = {
  { "WEAPONS", "Weapons" }, { "AMMO", "Ammunition" }, { "CLOTHES", "Clothes" }, { "SUPERPOWERS", "Superpowers" },
  { "BONUSES", "Bonuses" }, { "VEHICLES", "Vehicles" }, { "MONEY", "MoneyPacks" }, { "HEALTH", "HealthKits" },
  { "ARMOUR", "BodyArmors" },
}
-- The weapon dialog's slots, in the order a weapon is given the first that takes it, with their panel indices.
local SLOTS = { { "Melee", 1 }, { "Sidearm", 2 }, { "Main", 3 }, { "Heavy", 4 }, { "Extra1", 5 }, { "Extra2", 6 } }

local function counters() return get("PlayerInfoManager") end

--- Closes an achievement's popup, such as the one for ten purchases, when one has come up.
local function clear_popups()
  frames(2)
  if reachable("AchievementPopup/Panel/Card/Great") or reachable("Great") then
    tap("Great")
    wait_for(function() return not active("AchievementPopup/Panel/Card") end, 2)
  end
end

--- The entries of a shop category, by name, in the order the shop lists them.
local function entries(container)
  local names = {}
  for _, child in ipairs(get("Elements/" .. container .. "/Viewport/Content").Children) do
    names[#names + 1] = child.Name
  end
  return names
end

--- Opens a category and brings the entry within reach, then selects it.
local function select_entry(label, container, name)
  clear_popups()
  tap(label)
  -- A paged category goes to the entry's page by its button; a scrolling one is dragged up to it.
  if find(name .. "Page") and not reachable(name) then
    tap(name .. "Page")
    wait(0.6)
  end
  for _ = 1, 6 do
    if reachable(name) then break end
    release(drag(hold("Elements/" .. container), { 0, 300 }))
    wait(0.4)
  end
  tap(name)
  wait(0.2)
end

local function item_of(name)
  return get("Catalogue/" .. name .. ":GameItem")
end

--- Puts a weapon just bought into the first slot of the dialog that takes it, buying that slot when it is locked.
local function place_weapon()
  wait_for(function() return active("WeaponSlots") end, 2)
  wait(0.4)
  clear_popups()
  for _, slot in ipairs(SLOTS) do
    if get("WeaponSlots/Slots/" .. slot[1] .. ":Button").interactable then
      tap(slot[1])
      if wait_for(function() return active("YesNoDialog/Content") or not active("WeaponSlots") end, 2) and
         active("YesNoDialog/Content") then
        wait(0.3)
        tap(PROMPT_YES)
        wait_for(function() return not active("YesNoDialog/Content") end, 2)
        tap(slot[1])
      end
      wait_for(function() return not active("WeaponSlots") end, 2)
      return slot[2]
    end
  end
  error("no slot takes the weapon")
end

--- Leaves the shop, draws the weapon from the panel and holds fire until it attacks.
local function fire(index, name)
  clear_popups()
  close_shop()
  choose_weapon(index)
  local weapons = get("Hero:WeaponController")
  local weapon = weapons.CurrentWeapon
  assert(weapon, name .. " is in hand")
  local finger = hold("Fire")
  assert(wait_for(function() return weapon.lastAttackTime > 0 end, 3), name .. " attacks")
  release(finger)
  wait(0.5)
  -- A blast close by may throw him down: he gets up before he shops again.
  local hero = get("Hero:Player")
  wait_for(function() return active(hero) and hero.currentRagdoll == nil end, 15)
  wait(0.5)
  open_shop()
end

--- Whether the loadout holds the ID anywhere: a garment's slots, a superpower's, a weapon's.
local function in_loadout(id)
  local function holds(t)
    for _, value in pairs(t) do
      if value == id or (type(value) == "table" and holds(value)) then return true end
    end
    return false
  end
  return holds(profile("Loadout") or {})
end

local function tap_equip()
  assert(wait_for(function() return active("Equip") end, 2), "the item can be put on")
  tap("Equip")
  wait(0.2)
end

-- What buying, and then using, each kind of item does.
local USE = {}

function USE.Weapon(label, container, name, item)
  tap("Buy")
  local index = place_weapon()
  expect_equal(profile("Loadout").Weapons["WeaponSlot" .. index], item.ID)
  fire(index, name)
end

function USE.PatronContainer(label, container, name, item)
  local before = bought_amount(item.ID) or 0
  tap("Buy")
  assert((bought_amount(item.ID) or 0) > before, name .. " adds rounds")
end

function USE.Clothes(label, container, name, item)
  -- A free garment is given, and put on, when it is selected.
  if active("Buy") then tap("Buy") elseif not in_loadout(item.ID) then tap_equip() end
  wait(0.2)
  assert(in_loadout(item.ID), name .. " is worn")
end
USE.Accessory = USE.Clothes

--- The superpowers' buttons that show while the power is on.
--- (The flying rope's shows only in the air, the super kick's only with something in front of the hero.)
local POWER_BUTTONS = { Flight = "OnGroundControls/Fly", Rope = "OnGroundControls/ShootRope" }

function USE.Ability(label, container, name, item)
  tap("Buy")
  tap_equip()
  assert(in_loadout(item.ID), name .. " is put on")
  local button = POWER_BUTTONS[name]
  if button then
    close_shop()
    assert(wait_for(function() return active(button) end, 3), name .. " shows its button")
    open_shop()
    select_entry(label, container, name)
  end
  tap("UNEQUIP") -- making room for the next
  assert(not in_loadout(item.ID), name .. " is taken off")
end

function USE.PowerUp(label, container, name, item)
  tap("Buy")
  tap_equip()
  assert(item.isActive, name .. " is switched on")
  close_shop()
  wait(1.5)
  if name ~= "Adrenaline" then -- a form changer
    assert(get("PlayerManager").Player.Name ~= "Hero", name .. " stands in for the hero")
  end
  assert(wait_for(function() return active("PowerUps/PowerUpEntry(Clone)") end, 3), name .. " runs on the HUD")
  open_shop()
  select_entry(label, container, name)
  tap("UNEQUIP")
  assert(not item.isActive, name .. " is switched off")
  close_shop()
  wait_for(function() return get("PlayerManager").Player.Name == "Hero" end, 3)
  open_shop()
end

function USE.Bonus(label, container, name, item)
  local money, experience, level = counters().Money, counters().Experience, counters().Level
  tap("Buy")
  if item.BonusType == "Money" then
    assert(counters().Money >= money + item.BonusValue, name .. " pays its money")
  elseif item.BonusType == "EXP" then
    assert(counters().Experience > experience or counters().Level > level, name .. " pays its experience")
  else
    error(name .. ": a bonus of " .. tostring(item.BonusType))
  end
end
USE.Money = USE.Bonus

function USE.Pack(label, container, name, item)
  tap("Buy")
  for _, packed in ipairs(item.PackedItems) do
    assert(bought_amount(packed.ID) or bought_amount(packed.ID, true), name .. " gives " .. packed.Object.Name)
  end
end

function USE.Vehicle(label, container, name, item)
  tap("Buy")
  tap_equip()
  expect_equal(profile("MainVehicle"), item.ID)
end

function USE.HealthKit(label, container, name, item)
  local owned = bought_amount(item.ID) or 0
  tap("Buy")
  expect_equal(bought_amount(item.ID), owned + 1)
end
USE.BodyArmor = USE.HealthKit

run({ scene = "Game", fresh = true, date = "2030-06-15T12:00:00+00:00", saves = NO_SALES,
      profile = { MoneyPlayerInfo = 2000000, GemsPlayerInfo = 20000, LvLPlayerInfo = 50, VipLvLPlayerInfo = 5 } },
    function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  wait(0.5)
  open_shop()
  local walked = 0
  for _, category in ipairs(CATEGORIES) do
    local label, container = category[1], category[2]
    tap(label)
    for _, name in ipairs(entries(container)) do
      select_entry(label, container, name)
      local item = item_of(name)
      local use = assert(USE[item.Type], name .. " is of a kind the walk does not know: " .. tostring(item.Type))
      use(label, container, name, item)
      print("bought and used", name)
      walked = walked + 1
    end
  end
  expect_equal(walked, 65) -- the tank and the walking mech among them
  close_shop()

  -- The armour bought last was put on at once; the kits wait on the HUD, and a hurt hero uses one by its button.
  local hero, armour = get("Hero:Player"), get("BodyArmorManager")
  assert(armour.Armor > 0, "the armour is worn")
  hero:OnHit("Water", 40) -- drowning passes armour by
  local kits = owned_on_hud("HealthKitButton")
  assert(kits >= 1 and hero.HealthCurrent < hero.HealthMax - 30, "a hurt hero with a kit")
  tap("HealthKitButton")
  wait(0.3)
  expect_near(hero.HealthCurrent, hero.HealthMax, 1)
  expect_equal(owned_on_hud("HealthKitButton"), kits - 1)
  shot("catalogue-walked.png")
end)
