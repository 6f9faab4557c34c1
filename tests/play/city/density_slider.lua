-- The density slider of the settings sets how many cars and passers-by the city keeps, and makes the settings custom;
-- in the city no car comes while that many are counted, nor a passer-by.
run({ fresh = true, saves = { PrivacyPolicyAcceptedKey = 1 }, profile = { PerformanceDetected = true } }, function()
  clear_menu_prompts()
  tap("Settings", 5)
  local slider = get("DensitySlider:Slider")
  local before = slider.value
  release(drag("DensitySlider", { -400, 0 }))
  frames(2)
  local density = slider.value
  assert(density < before and density == math.floor(density), ("the slider moved from %s to %s"):format(before, density))
  expect_equal(profile("MaxCountPedestrians"), density)
  expect_equal(profile("MaxCountVehicles"), density)
  expect_equal(profile("CustomSettings"), true)
  shot("density_slider.png")
  tap("Back")
  enter_city()
  local traffic = get("TrafficManager")
  local most = { cars = 0, people = 0 }
  wait_for(function()
    most.cars = math.max(most.cars, traffic.currentVehicleCount)
    most.people = math.max(most.people, traffic.currentPedestrianCount)
    assert(most.cars <= density and most.people <= density, ("%d cars and %d people at a density of %d"):format(most.cars,
      most.people, density))
    return game_time() > 50
  end, 60)
  print(("at a density of %d: at most %d cars and %d people"):format(density, most.cars, most.people))
  expect_equal(most.cars, density)
  expect_equal(most.people, density)
end)
