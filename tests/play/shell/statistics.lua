-- Play statistics: a session start once a launch, the start events 20 s into play, milestones and the frame rate once
-- per install, and retention by the day of the first game.

run({ fresh = true, date = "2030-06-15T09:00:00+00:00" }, function()
  enter_city()
  expect_equal(sent("T_Session_start"), 1)
  local started = game_time()
  wait_for(function() return game_time() > started + 21 end, 40)
  expect_equal(sent("T_TInGame_20sec"), 1)
  expect_equal(sent("T_Played_20sec"), 1)
  expect_equal(sent("T_TotalTime_session"), 1)
  expect_equal(sent("T_Retention_day0"), 1)
  expect_equal(sent("AS_VIP_0"), 1)
  expect_equal(sent("T_Retention_userReturn"), 0)
  wait_for(function() return sent("P_FNormal_") > 0 end, 50)
  expect_equal(sent("P_FNormal_"), 1)
  assert(profile("FPSChecked"), "the frame rate is measured once per install")

  -- The pause panel's way back to the menu is counted, and the menu's scene load starts no new session.
  tap("PauseButton")
  tap("ExitToMenu", 2)
  tap("Yes", 2)
  wait_for(function() return scene() == "Menu" end, 10)
  wait(1)
  expect_equal(sent("U_Exit_ToMenu"), 1)
  expect_equal(sent("T_Session_start"), 1)
end)

run({ date = "2030-06-16T10:30:00+00:00" }, function() -- 25 hours on
  wait_for(function() return scene() == "Menu" end, 10)
  wait_for(function() return reachable("RateNow") end, 3)
  tap("NotNow")
  enter_city()
  local started = game_time()
  wait_for(function() return game_time() > started + 21 end, 40)
  expect_equal(sent("T_Retention_userReturn"), 1)
  expect_equal(sent("T_Retention_day1"), 1)
  expect_equal(sent("T_Played_20sec"), 0) -- once per install
  expect_equal(sent("AS_VIP_0"), 0)
  wait(45)
  expect_equal(sent("P_FNormal_"), 0)
end)
