-- The hero buys a pistol into a slot, a superpower, a jacket and an experience boost in the shop, and finds all of it
-- again after a restart. The screens are photographed in both languages at 16:9 and 4:3.

-- The day's sales, stored as the game stores them: none, or the given percentages by item ID.
local function sales(entries)
  local list = {}
  for id, percent in pairs(entries) do list[#list + 1] = string.format('{"Key":%d,"Value":%d}', id, percent) end
  return {
    v1_3_SalesUpdateTime = '{"$content":135521856000000000,"$type":"System.Int64"}', -- 2030-06-15, local midnight
    v1_3_CurrentSales = '{"$content":[' .. table.concat(list, ",") ..
      '],"$type":"System.Collections.Generic.Dictionary`2[[System.Int32],[System.Int32]]"}',
  }
end

local function dialog_shown(name)
  wait_for(function() return active(name) end, 2)
  wait(0.4)
end

run({ scene = "Game", fresh = true, date = "2030-06-15T12:00:00+00:00", saves = sales({}),
      profile = { MoneyPlayerInfo = 10000, GemsPlayerInfo = 20 } }, function()
  wait(0.5)
  open_shop()
  expect_equal(time_scale(), 0)
  shot("shop-weapons.png")

  tap("Pistol")
  expect_equal(get("ShopManager").SelectedItemID, 104)
  tap("Buy")
  -- Bought while the shop is open, a weapon asks for its slot.
  dialog_shown("WeaponSlots")
  shot("shop-weapon-slots.png")
  expect_equal(get("PlayerInfoManager").Money, 9500)
  tap("Sidearm")
  wait_for(function() return not active("WeaponSlots") end, 2)
  assert(sees("UNEQUIP"), "the pistol is worn")
  assert(get("WeaponController").WeaponSet.Slots[3].WeaponPrefab, "the hero carries it")
  -- Its rounds are offered beside it, 30 to a purchase.
  tap("Ammo")
  expect_equal(get("PlayerInfoManager").Money, 9440)

  tap("SUPERPOWERS")
  tap("WallClimb")
  tap("Buy")
  expect_equal(get("PlayerInfoManager").Money, 8440)
  tap("Equip")
  expect_equal(profile("Loadout").ActiveSuperpowers, { 0, 0, 409 }) -- the last empty slot
  tap("Equip/Slots")
  dialog_shown("PowerSlots")
  shot("shop-power-slots.png")
  tap("Active1") -- moves it, rather than copying it
  expect_equal(profile("Loadout").ActiveSuperpowers, { 409, 0, 0 })

  tap("CLOTHES")
  tap("Jacket")
  tap("Buy") -- clothes are put on when bought
  expect_equal(profile("Loadout").Skin.BodyID, 324)
  expect_equal(profile("Loadout").Skin.ArmsID, 324)
  tap("Equip/Slots")
  dialog_shown("OutfitSlots")
  shot("shop-outfit.png")
  tap("OutfitSlots/Frame/Close")

  -- The boost is paid in gems and gives its experience at once.
  tap("BONUSES")
  tap("ExpBoost")
  tap("Buy")
  expect_equal(get("PlayerInfoManager").Gems, 15)
  expect_equal(get("PlayerInfoManager").Experience, 500)
  shot("shop-bonuses.png")

  tap("Back")
  wait_for(function() return not active("ShopScreen") and reachable("ShopButton") end, 2)
  assert(time_scale() > 0, "leaving the shop resumes play")
end)

run({ scene = "Game" }, function()
  wait(0.5)
  local counters = get("PlayerInfoManager")
  expect_equal(counters.Money, 7640)
  expect_equal(counters.Gems, 15)
  expect_equal(counters.Experience, 500)
  -- Slot 2 of the hero's weapon set is the sidearm; Lua counts from 1.
  assert(get("WeaponController").WeaponSet.Slots[3].WeaponPrefab, "the hero carries the pistol again")
  open_shop()
  tap("Pistol")
  assert(sees("UNEQUIP"), "the pistol is still in its slot")
  assert(not active("Buy"), "an owned pistol is not for sale again")
  tap("SUPERPOWERS")
  tap("WallClimb")
  assert(sees("UNEQUIP"), "the superpower is still in its slot")
end)

-- A sale of 10 % on the sneakers, priced 15: the button shows 13, 14 is charged, and 13 is enough.
run({ scene = "Game", saves = sales({ [322] = 10 }), profile = { MoneyPlayerInfo = 13 } }, function()
  wait(0.5)
  open_shop()
  tap("CLOTHES")
  tap("Sneakers")
  assert(active("Sneakers/Sale") and sees("-10%"), "the badge shows the sale")
  assert(sees("13"), "the price less the sale, cut to a whole number")
  shot("shop-sale.png")
  tap("Buy")
  expect_equal(get("PlayerInfoManager").Money, 0)
  expect_equal(profile("Loadout").Skin.FootsID, 322)
end)

-- 450 money short for a jacket with 10 gems: the exchange opens at 5 gems, and its second button exchanges and buys.
-- For the hoodie, moving the slider two steps away and back takes that button away for good.
run({ scene = "Game", fresh = true, date = "2030-06-15T12:00:00+00:00", saves = sales({}),
      profile = { MoneyPlayerInfo = 350, GemsPlayerInfo = 10 } }, function()
  wait(0.5)
  open_shop()
  tap("CLOTHES")
  tap("Jacket")
  tap("Buy")
  dialog_shown("Exchange")
  local exchange = get("Exchange:ExtendedExchangeController")
  expect_equal(exchange.Offered, 5)
  assert(active("ExchangeAndBuy"), "the short money can be bought and spent at once")
  shot("shop-exchange.png")
  tap("ExchangeAndBuy")
  expect_equal(get("PlayerInfoManager").Gems, 5)
  expect_equal(get("PlayerInfoManager").Money, 50) -- 350 + 500 - 800
  expect_equal(profile("Loadout").Skin.BodyID, 324)
  wait_for(function() return not active("Exchange") end, 2)

  tap("Hoodie")
  expect_equal(get("PlayerInfoManager").Money, 50)
  tap("Buy")
  dialog_shown("Exchange")
  expect_equal(exchange.Offered, 3)
  tap("Plus")
  assert(active("ExchangeAndBuy"), "a step past the price still buys")
  tap("Plus")
  assert(not active("ExchangeAndBuy"), "two steps off take the offer to buy away")
  tap("Minus")
  tap("Minus")
  expect_equal(exchange.Offered, 3)
  assert(not active("ExchangeAndBuy"), "and it stays away when the slider is back")
  tap("Exchange/Frame/Close")
end)

for _, look in ipairs({ { "en", { 1024, 768 } }, { "ru", { 1280, 720 } }, { "ru", { 1024, 768 } }, { "en", { 1680, 720 } } }) do
  local language, size = look[1], look[2]
  local name = language .. "-" .. size[1] .. "x" .. size[2]
  run({ scene = "Game", language = language, size = size }, function()
    spawn("templates/lasting/localization_manager") -- the consent scene would have made it
    wait(0.5)
    open_shop()
    shot("shop-" .. name .. ".png")
    -- The pistol's full facts name its rounds and its damage in words, not by their codes.
    tap("Pistol")
    tap("WeaponInfo/Expand")
    wait(1.2)
    assert(sees(language == "ru" and "ТИП ПАТРОНОВ: 9 ММ" or "AMMO TYPE: 9 MM"), "the rounds by name")
    assert(sees(language == "ru" and "ТИП УРОНА: ПУЛИ" or "DAMAGE TYPE: BULLET"), "the damage by name")
    local facts, title = get("WeaponInfo/Full/Panel:Widget").ScreenArea, get("WeaponInfo/Name:Widget").ScreenArea
    assert(facts[2] >= title[2] + title[4] - 0.5, "the facts fold out over the picture and leave the name clear")
    shot("shop-weapon-facts-" .. name .. ".png")
    tap(language == "ru" and "ОДЕЖДА" or "CLOTHES")
    tap("Jacket")
    wait(0.5)
    shot("shop-clothes-" .. name .. ".png")
    for _, dialog in ipairs({ "WeaponSlots", "PowerSlots", "OutfitSlots" }) do
      local item = ({ WeaponSlots = "Pistol:GameItemWeapon", PowerSlots = "WallClimb:GameItem", OutfitSlots = "Jacket:GameItem" })[dialog]
      get("ShopManager"):OpenDialogPanel(get(item))
      dialog_shown(dialog)
      shot("shop-" .. dialog .. "-" .. name .. ".png")
      get("ShopManager"):CloseDialogPanel()
    end
  end)
end

-- The vehicles pass one a page, as on a showroom floor: a swipe brings the next to the middle with a snap and chooses
-- it, and a dot goes straight to its page. Every car stands on its four wheels, and the motorbike on its two, in its
-- showroom paint.
run({ scene = "Game", fresh = true }, function()
  wait(0.5)
  open_shop()
  tap("VEHICLES")
  tap("Sedan")
  wait(0.5)
  local shop = get("ShopManager")
  local sedan = shop.SelectedItemID
  release(drag("Vehicles/Viewport", { -260, 0 }, 0.25))
  frames(1)
  assert(get("Vehicles:AudioSource").IsPlaying, "the list snaps to its page with a sound")
  wait(0.6)
  assert(shop.SelectedItemID ~= sedan, "the page swiped to chooses its car")
  expect_equal(shop.SelectedItemID, get("SportsCar:GameItem").ID)
  assert(reachable("SportsCar"), "the chosen car stands in the middle")
  for item, wheels in pairs({ Sedan = { "saloon", 4 }, SportsCar = { "sports", 4 }, Van = { "van", 4 }, Motorbike = { "motorbike", 2 } }) do
    tap(item .. "Page")
    wait(0.6)
    expect_equal(shop.SelectedItemID, get(item .. ":GameItem").ID)
    local preview = get(wheels[1] .. "(Clone)")
    expect_equal(#preview:find_all("Wheel:MeshRenderer"), wheels[2])
  end
  shot("shop-motorbike.png")
end)
