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
    -- Each record starts to fade in after its delay, in real time while the game stands still: the free gems at once,
    -- the packs 0.3, 0.5, 0.7 and 0.9 s after the store opened.
    local opened, shown = now(), {}
    wait_for(function()
      for i, record in ipairs(records) do
        if not shown[i] and record:find("Content:WidgetGroup").alpha > 0.01 then shown[i] = now() - opened end
      end
      return #shown == #records
    end, 2)
    expect_near(shown[1], 0, 0.05)
    for i = 2, 5 do expect_near(shown[i], 0.3 + 0.2 * (i - 2), 0.05) end
    wait(0.5)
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
  -- The pack labelled "X" N "!" gives N gems.
  local label = records[3]:find("Count:Text").text
  local gems = tonumber(label:match("^X(%d+)!$"))
  assert(gems, "a pack's label reads " .. label)
  tap(records[3]:find("Buy"))
  wait_for(function() return reachable("ConfirmPurchase") end, 3)
  wait(0.5) -- the window has faded in
  shot("gem_store_purchase.png")
  tap("ConfirmPurchase")
  wait_for(function() return counters.Gems == before + gems end, 3)
  expect_equal(gems, 45)

  tap(records[4]:find("Buy"))
  wait_for(function() return reachable("CancelPurchase") end, 3)
  tap("CancelPurchase")
  wait(1)
  expect_equal(counters.Gems, before + gems)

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
