-- The tenth purchase completes "Regular Customer": its pop-up pauses the game and pays once, the pause panel's list
-- shows it done beside the others' progress, the menu's list shows the same after a restart, and an eleventh
-- purchase pays nothing.

local function buy_rounds(count)
  tap("AMMO")
  tap("5.56 MM ROUNDS")
  for _ = 1, count do tap("+60") end
end

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 20000, LvLPlayerInfo = 6 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  wait(0.5)
  local store = get("RegularCustomer:GetStoreAchievement")
  expect_equal(store.achiveTarget, 10)
  open_shop()
  buy_rifle(8)
  expect_equal(store.achiveCounter, 9)
  assert(not active("AchievementPopup/Panel"), "no pop-up before the tenth purchase")
  local experience = get("PlayerInfoManager").Experience
  tap("+60")
  assert(active("AchievementPopup/Panel"), "the tenth purchase opens the pop-up")
  expect_equal(time_scale(), 0)
  wait(0.5)
  assert(sees("Regular Customer") and sees("1000"), "the pop-up names the achievement and its reward")
  shot("achievement_popup.png")
  tap("Great")
  assert(not active("AchievementPopup/Panel"), "confirming closes it")
  assert(store.isDone, "the achievement is done")
  expect_equal(saved("v1_3_Regular Customer") ~= nil, true)
  close_shop()
  assert(time_scale() > 0, "play goes on")
  assert(get("PlayerInfoManager").Experience ~= experience or get("PlayerInfoManager").LvL > 6, "the experience is paid")

  tap("PauseButton")
  wait_for(function() return active("PausePanel") end, 2)
  wait(1.5)
  expect_equal(get("AchievementBadge/Holder/Count:Text").text, "10") -- the badge counts the open ones
  open_achievements()
  assert(sees("REGULAR CUSTOMER") and sees("HUNDRED DOWN") and sees("0/100"), "the list shows every achievement")
  assert(not sees("10/10"), "a done achievement shows no bar")
  shot("achievements_list.png")
end)

run(menu_launch(), function()
  -- The menu's copies read what the city saved.
  wait_for(function() return scene() == "Menu" end, 20)
  open_achievements()
  assert(sees("REGULAR CUSTOMER") and sees("0/100") and not sees("10/10"), "the menu's list shows the saved progress")
  shot("achievements_menu.png")
end)

run({ scene = "Game" }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  wait(0.5)
  local experience = get("PlayerInfoManager").Experience
  open_shop()
  buy_rounds(1)
  assert(not active("AchievementPopup/Panel"), "an eleventh purchase opens nothing")
  expect_equal(get("PlayerInfoManager").Experience, experience)
  close_shop()
end)
