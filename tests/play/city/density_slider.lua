-- The density slider of the settings sets how many cars and passers-by the city keeps, and makes the settings custom.
run({ fresh = true, saves = { PrivacyPolicyAcceptedKey = 1 }, profile = { PerformanceDetected = true } }, function()
  clear_menu_prompts()
  tap("Settings", 5)
  local slider = get("DensitySlider:Slider")
  local before = slider.value
  release(drag("DensitySlider", { 400, 0 }))
  frames(2)
  local after = slider.value
  assert(after > before and after == math.floor(after), ("the slider moved from %s to %s"):format(before, after))
  expect_equal(profile("MaxCountPedestrians"), after)
  expect_equal(profile("MaxCountVehicles"), after)
  expect_equal(profile("CustomSettings"), true)
  shot("density_slider.png")
end)
