-- No saved value, however damaged, keeps the game from starting: a malformed look sensitivity is replaced by its
-- default. A new game takes the progress, a stat upgrade with it, but keeps the device's settings, the sound volume
-- set on the settings' slider among them.

run({ fresh = true, language = "ru", saves = { PrivacyPolicyAcceptedKey = 1, v1_3_cameraSensitivity = "{\"$content\": 1.7," },
      profile = { PerformanceDetected = true, QualityLevel = 3, UpgradePointsPlayerInfo = 1,
                  LocalizationCurrentLanguage = { "Ru", "Managers.Localization.LanguageType" } } }, function()
  enter_city()
  expect_equal(saved("v1_3_cameraSensitivity"), '{"$content":1.0,"$type":"System.Single"}')
  local pad = hold("OnGroundControls/LookPad")
  local yaw = get("ViewCamera").Forward
  drag(pad, { 120, 0 })
  release(pad)
  assert(length(get("ViewCamera").Forward - yaw) > 0.1, "the view still turns")

  tap("UpgradePointsButton", 3)
  wait_for(function() return active("UpgradeScreen") end, 2)
  wait(0.5)
  tap("UpgradeScreen/Content/Rows/Row(Clone)/Raise")
  expect_equal(profile("Health"), 1)
  key("Escape")
  wait_for(function() return not active("UpgradeScreen") end, 2)
  tap("PauseButton", 3)
  tap("PausePanel/Buttons/Settings", 3)
  wait_for(function() return reachable(get("GameSettings"):find("SoundRow/Cells")) end, 3)
  set_volume("GameSettings", "SoundRow", 3)
  expect_near(profile("SoundVolume"), 0.3, 0.0001)
end)

run(function()
  wait_for(function() return scene() == "Menu" and reachable("NewGame") end, 30)
  tap("NewGame")
  tap("Yes", 2)
  wait_for(function() return scene() == "Game" end, 20)
  expect_equal(profile("Health"), 0)
  expect_equal(profile("QualityLevel"), 3)
  expect_near(profile("SoundVolume"), 0.3, 0.0001)
  expect_equal(profile("PerformanceDetected"), true)
  expect_equal(saved("v1_3_LocalizationCurrentLanguage"), '{"$content":"Ru","$type":"Managers.Localization.LanguageType"}')
end)
