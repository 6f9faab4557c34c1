-- A new game from the menu takes back what was earned and bought but returns every gem ever received. The hero, who
-- has received 50 gems in all, spends 30 of them in the shop (the titan form, a cash boost and a bag of money), buys a
-- pistol, a jacket and the wall climb with money, raises a stat, and after a new game holds 50 gems and nothing else,
-- while the spending record and the daily calendar's place are kept.

local GEM_BUYS = { { "BONUSES", "TitanForm", 512 }, { "BONUSES", "CashBoost", 507 }, { "MONEY", "MoneyBag", 701 } }
local MONEY_BUYS = { Pistol = 104, Jacket = 324, WallClimb = 409 }

--- Whether the loadout holds anything but the hero's own outfit: a weapon, a superpower or a garment.
local function anything_equipped()
  local loadout = profile("Loadout") or {}
  for _, group in ipairs({ loadout.Weapons or {}, loadout.Skin or {} }) do
    for _, id in pairs(group) do
      if id ~= 0 and id ~= nil and (id < 301 or id > 311) then return true end
    end
  end
  for _, id in ipairs(loadout.ActiveSuperpowers or {}) do
    if id ~= 0 then return true end
  end
  return false
end

run({ scene = "Game", fresh = true, saves = NO_SALES,
      profile = { AllReceivedGemsPlayerInfo = 50, GemsPlayerInfo = 50, MoneyPlayerInfo = 8000, LvLPlayerInfo = 2,
                  UpgradePointsPlayerInfo = 1, BonusIndex = 3 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  wait(0.5)
  open_shop()
  for _, buy in ipairs(GEM_BUYS) do
    tap(buy[1])
    tap(buy[2])
    tap("Buy")
  end
  local counters = get("PlayerInfoManager")
  expect_equal(counters.Gems, 20)
  for _, buy in ipairs(GEM_BUYS) do assert(bought_amount(buy[3], true), buy[2] .. " is in the store") end

  buy_pistol()
  tap("CLOTHES")
  tap("Jacket")
  tap("Buy")
  tap("SUPERPOWERS")
  buy_power("WallClimb")
  for name, id in pairs(MONEY_BUYS) do assert(bought_amount(id), name .. " is in the store") end
  assert(anything_equipped(), "the purchases are worn")
  close_shop()

  tap("UpgradePointsButton", 3)
  wait_for(function() return active("UpgradeScreen") end, 2)
  wait(0.5)
  tap("UpgradeScreen/Content/Rows/Row(Clone)/Raise")
  expect_equal(profile("Health"), 1)
  tap("Back")
  wait_for(function() return reachable("PauseButton") end, 3)

  tap("PauseButton")
  wait_for(function() return reachable("ExitToMenu") end, 3)
  tap("ExitToMenu")
  tap("Yes", 2)
  clear_menu_prompts()
  wait_for(function() return reachable("NewGame") end, 10)
  tap("NewGame")
  tap("Yes", 2)
  wait_for(function() return scene() == "Game" end, 20)
  wait_for(function() return not active("Waiting/Panel") end, 10)
  wait(0.5)

  counters = get("PlayerInfoManager")
  expect_equal(counters.Gems, 50)
  expect_equal(counters.Money, 0)
  expect_equal(counters.Level, 1)
  expect_equal(counters.Experience, 0)
  expect_equal(profile("Health"), 0)
  expect_equal(profile("TotalSpentGemsPlayerInfo"), -30)
  expect_equal(profile("BonusIndex"), 3)
  expect_equal(profile("BoughtItemsKeysLength") or 0, 0)
  expect_equal(profile("GemsBoughtItemsKeysLength") or 0, 0)
  assert(not anything_equipped(), "nothing bought is worn")
  local set = get("Hero:WeaponController").WeaponSet
  for i = 2, #set.Slots do expect_equal(set.Slots[i].WeaponPrefab, nil) end
  expect_equal(get("Hero:Player").Health.Max, 100)
  wait(3)
  shot("new-game.png")
  open_shop()
  tap("Pistol")
  assert(active("Buy"), "the pistol is for sale again")
  tap("CLOTHES")
  tap("Jacket")
  assert(active("Buy"), "and so is the jacket")
end)
