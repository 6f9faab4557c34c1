-- The day's sales: a fresh game draws them at its first start and badges their entries in the shop, and a restart on
-- the same day finds the very same sales.

local CATEGORIES = { "WEAPONS", "AMMO", "CLOTHES", "SUPERPOWERS", "BONUSES", "VEHICLES", "MONEY", "HEALTH", "ARMOUR" }

--- The badged entries that the player sees, opening every category in turn: item ID to the badge's text.
local function badges()
  local found = {}
  for _, category in ipairs(CATEGORIES) do
    tap(category)
    wait(0.2)
    for _, entry in ipairs(find_all("ShopItem")) do
      if entry.Object.IsActive and entry.SaleImage.IsActive then found[entry.m_GameItem.ID] = entry.SaleLabel.text end
    end
  end
  return found
end

--- Checks that the stored sales are exactly the badged entries, each at its own percentage; returns the stored list.
local function sales_match_badges()
  local sales = profile("CurrentSales")
  local shown = badges()
  local badged = 0
  for _ in pairs(shown) do badged = badged + 1 end
  expect_equal(badged, #sales)
  for _, sale in ipairs(sales) do
    assert(sale.Value == 10 or sale.Value == 20 or sale.Value == 30, "a sale takes 10, 20 or 30 %")
    expect_equal(shown[sale.Key], "-" .. sale.Value .. "%")
  end
  return sales
end

run({ scene = "Game", fresh = true, date = "2030-06-15T09:00:00+00:00" }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local sales = profile("CurrentSales")
  expect_equal(#sales, get("SalesManager").SalesCount)
  for _, entry in ipairs(find_all("ShopItem")) do
    for _, sale in ipairs(sales) do
      if entry.m_GameItem.ID == sale.Key then
        local shop = entry.m_GameItem.ShopVariables
        assert(shop.price > 0 and not shop.HideInShop, "only listed, priced items go on sale")
      end
    end
  end
  open_shop()
  sales_match_badges()
  save("FirstStartSales", to_json(sales))
  close_shop()
end)

run({ scene = "Game", date = "2030-06-15T21:00:00+00:00" }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  open_shop()
  expect_equal(to_json(sales_match_badges()), saved("FirstStartSales"))
end)
