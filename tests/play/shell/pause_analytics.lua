-- The badge of the waiting upgrade points; and what the player opens is counted: each of the pause panel's windows once a launch, the upgrade screen when it
-- shows, and the menu's achievements.

run({ fresh = true, profile = { UpgradePointsPlayerInfo = 2 } }, function()
  enter_city()
  -- The upgrade button carries a badge with the points waiting to be spent.
  wait_for(function() return get("PointsBadge:SimpleCountView").Visible end, 3)
  expect_equal(get("PointsBadge/Holder/Count:Text").text, "2")
  wait(0.5)
  shot("upgrade_badge.png")
  for _ = 1, 2 do
    tap("PauseButton")
    tap("PausePanel/Buttons/Quests", 2)
    tap("QuestsWindow/Frame/Close", 2)
    tap("PausePanel/Buttons/Settings", 2)
    tap("GameSettings/Frame/Close", 2)
    tap("PausePanel/Buttons/AchievementsButton", 2)
    tap("AchievementsWindow/Frame/Close", 2)
    tap("Back to the game", 2)
  end
  expect_equal(sent("U_Open_Quests"), 1)
  expect_equal(sent("U_Open_Settings"), 1)
  expect_equal(sent("U_Open_Achievements"), 1)
  expect_equal(sent("U_Back_ToGame"), 2)

  tap("UpgradePointsButton", 3)
  wait_for(function() return active("UpgradeScreen") end, 2)
  expect_equal(sent("U_Open_Upgrades"), 1)
end)
