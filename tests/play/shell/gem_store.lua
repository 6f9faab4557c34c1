-- The gem store over the paused city: the free gems first, then the packs one after another; a pack bought through
-- the simulated store adds its gems, which survive a restart; a cancelled one changes nothing; without the store no
-- prices show and nothing can be bought.

local function open_store()
  tap("PauseButton")
  tap("GemStoreButton", 2)
  wait_for(function() return active("GemStore") end, 2)
end

for _, case in ipairs({ { "en", { 1280, 720 } }, { "ru", { 1024, 768 } }, { "en", { 2520, 1080 } } }) do
  local language, size = case[1], case[2]
  run({ fresh = true, language = language, size = size }, function()
    enter_city()
    open_store()
    expect_equal(time_scale(), 0)
    local records = find_all("InAppView")
    expect_equal(#records, 5)
    wait(0.15)
    assert(records[1]:find("Content:WidgetGroup").alpha > 0.5, "the free gems come first")
    assert(records[2]:find("Content:WidgetGroup").alpha < 0.01, "the first pack waits 0.3 s")
    wait(1.2)
    shot("gem_store_" .. language .. "_" .. size[1] .. "x" .. size[2] .. ".png")
    assert(sees("X20!") and sees("X220!"), "the packs say how many gems")
    assert(sees("0.99 USD") or sees("1.99 USD"), "the store's prices show")
  end)
end

run({ fresh = true }, function()
  enter_city()
  open_store()
  wait(1.5)
  local counters = get("PlayerInfoManager:PlayerInfoManager")
  local before = counters.Gems
  local records = find_all("InAppView")
  tap(records[3]:find("Buy"))
  wait_for(function() return reachable("ConfirmPurchase") end, 3)
  shot("gem_store_purchase.png")
  tap("ConfirmPurchase")
  wait_for(function() return counters.Gems == before + 45 end, 3)

  tap(records[4]:find("Buy"))
  wait_for(function() return reachable("CancelPurchase") end, 3)
  tap("CancelPurchase")
  wait(1)
  expect_equal(counters.Gems, before + 45)

  -- The small pack of points: upgrade points, not money, despite the product's name.
  local points, money = counters.UpgradePoints, counters.Money
  tap("UpgradePoints")
  wait_for(function() return reachable("ConfirmPurchase") end, 3)
  tap("ConfirmPurchase")
  wait_for(function() return counters.UpgradePoints == points + 5 end, 3)
  expect_equal(counters.Money, money)
  return before + 45
end)

run({ online = false }, function(gems)
  enter_city()
  expect_equal(get("PlayerInfoManager:PlayerInfoManager").Gems, gems)
  open_store()
  wait(1.5)
  assert(not sees("USD"), "no prices without the store")
  tap(find_all("InAppView")[2]:find("Buy"))
  wait(1)
  assert(not reachable("ConfirmPurchase"), "nothing can be bought")
  expect_equal(get("PlayerInfoManager:PlayerInfoManager").Gems, gems)
end)
