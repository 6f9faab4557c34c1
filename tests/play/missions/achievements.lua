-- The tenth purchase completes "Regular Customer": its pop-up pauses the game and pays once, the pause panel's list
-- shows it done beside the others' progress, the menu's list shows the same after a restart in Russian, and an eleventh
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
  local function open_count()
    tap("PauseButton")
    wait_for(function() return active("PausePanel") end, 2)
    wait(1.5)
    local count = get("AchievementBadge/Holder/Count:Text").text
    tap("PausePanel/Buttons/Resume", 2)
    wait_for(function() return time_scale() > 0 end, 3)
    return count
  end
  expect_equal(open_count(), "11") -- the badge counts the open ones: all of them
  open_shop()
  buy_rifle(8)
  expect_equal(store.achiveCounter, 9)
  assert(not active("AchievementPopup/Panel"), "no pop-up before the tenth purchase")
  local info = get("PlayerInfoManager")
  local experience = info.Experience
  tap("+60")
  assert(active("AchievementPopup/Panel"), "the tenth purchase opens the pop-up")
  expect_equal(info.Experience, experience + 1000)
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
  wait(1)
  expect_equal(info.Experience, experience + 1000) -- paid once
  expect_equal(open_count(), "10") -- one fewer open

  tap("PauseButton")
  wait_for(function() return active("PausePanel") end, 2)
  open_achievements()
  expect_equal(#find_all("AchievementPanelItem"), 12) -- the eleven, and the hidden row they are made from
  expect_equal({ achievement_progress("REGULAR CUSTOMER") }, { nil, true, false }) -- the tick; no bar, no description
  expect_equal({ achievement_progress("HUNDRED DOWN") }, { "0/100", false, true })
  shot("achievements_list.png")
end)

local in_russian = menu_launch()
in_russian.language = "ru"
run(in_russian, function()
  -- The menu's copies read what the city saved. Their names stand as they are, and what they ask is translated.
  wait_for(function() return scene() == "Menu" end, 20)
  open_achievements()
  expect_equal({ achievement_progress("REGULAR CUSTOMER") }, { nil, true, false }) -- the saved progress
  expect_equal({ achievement_progress("HUNDRED DOWN") }, { "0/100", false, true })
  expect_equal(achievement_row("HUNDRED DOWN").m_Info.text, "ПОБЕДИТЕ 100 ВРАГОВ")
  shot("achievements_menu.png")
end)

run({ scene = "Game" }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  wait(0.5)
  local info = get("PlayerInfoManager")
  local experience, money = info.Experience, info.Money
  open_shop()
  buy_rounds(1)
  assert(not active("AchievementPopup/Panel"), "an eleventh purchase opens nothing")
  wait(1)
  expect_equal(info.Experience, experience)
  assert(info.Money < money, "the rounds are paid for, and nothing comes back")
  assert(get("RegularCustomer:GetStoreAchievement").isDone, "still done")
  close_shop()
end)
