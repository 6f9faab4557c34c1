-- The hero buys a pistol and an experience boost in the shop, puts the pistol in a slot, and finds all of it again
-- after a restart. The screens are photographed in both languages at 16:9 and 4:3.

local function open_shop()
  tap("ShopButton", 5)
  wait_for(function() return active("ShopScreen") end, 2)
  wait(0.6) -- while it fades in
end

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 3000, GemsPlayerInfo = 20 } }, function()
  wait(0.5)
  open_shop()
  expect_equal(texts()[1], "WEAPONS")
  shot("shop-weapons.png")

  tap("Pistol")
  expect_equal(get("ShopManager").SelectedItemID, 104)
  tap("Buy")
  -- Bought while the shop is open, a weapon asks for its slot.
  wait_for(function() return active("WeaponSlots") end, 2)
  wait(0.5)
  shot("shop-weapon-slots.png")
  expect_equal(profile("MoneyPlayerInfo"), 2500)
  tap("Sidearm")
  wait_for(function() return not active("WeaponSlots") end, 2)
  assert(sees("UNEQUIP"), "the pistol is worn")

  -- The boost is paid in gems and gives its experience at once.
  tap("BONUSES")
  tap("ExpBoost")
  tap("Buy")
  expect_equal(profile("GemsPlayerInfo"), 15)
  expect_equal(get("PlayerInfoManager").Experience, 500)
  shot("shop-bonuses.png")

  expect_equal(time_scale(), 0)
  tap("Back")
  wait_for(function() return not active("ShopScreen") and reachable("ShopButton") end, 2)
  assert(time_scale() > 0, "leaving the shop resumes play")
end)

run({ scene = "Game" }, function()
  wait(0.5)
  local counters = get("PlayerInfoManager")
  expect_equal(counters.Money, 2500)
  expect_equal(counters.Gems, 15)
  expect_equal(counters.Experience, 500)
  open_shop()
  tap("Pistol")
  assert(sees("UNEQUIP"), "the pistol is still in its slot")
  assert(not active("Buy"), "an owned pistol is not for sale again")
end)

for _, look in ipairs({ { "en", { 1024, 768 } }, { "ru", { 1280, 720 } }, { "ru", { 1024, 768 } } }) do
  local language, size = look[1], look[2]
  local name = language .. "-" .. size[1] .. "x" .. size[2]
  run({ scene = "Game", language = language, size = size }, function()
    spawn("templates/lasting/localization_manager") -- the consent scene would have made it
    wait(0.5)
    open_shop()
    shot("shop-" .. name .. ".png")
    tap(language == "ru" and "ОДЕЖДА" or "CLOTHES")
    tap("Jacket")
    wait(0.5)
    shot("shop-clothes-" .. name .. ".png")
    get("ShopManager"):OpenDialogPanel(get("Pistol:GameItemWeapon"))
    wait_for(function() return active("WeaponSlots") end, 2)
    wait(0.5)
    shot("shop-slots-" .. name .. ".png")
  end)
end
