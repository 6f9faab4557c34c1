-- The density slider of the settings sets how many cars and passers-by the city keeps, and makes the settings custom.
run({ scene = "Menu", fresh = true, profile = { PerformanceDetected = true } }, function()
  expect_error("LanguageView") -- TODO: the language row of the settings fails on its own, apart from this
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
