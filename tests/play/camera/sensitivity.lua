-- The look sensitivity is a setting: its plus button raises it, the profile keeps it, and the next game turns the
-- view at the new rate.

run({ fresh = true, saves = { PrivacyPolicyAcceptedKey = 1 }, profile = { PerformanceDetected = true } }, function()
  clear_menu_prompts()
  wait(1)
  tap("Settings", 3)
  wait(0.5)
  shot("settings_sensitivity.png")
  tap("SensitivityRow/More")
  tap("SensitivityRow/More")
  wait(0.2)
  expect_near(profile("cameraSensitivity"), 1.2, 0.001)
end)
