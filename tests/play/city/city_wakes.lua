-- The city wakes: nobody appears for ten seconds, then cars drive their lanes and people walk the pavements, up to
-- the density of the settings.
run({ scene = "Game", profile = { QualityLevel = 9, MaxCountVehicles = 10, MaxCountPedestrians = 10 } }, function()
  local traffic = get("TrafficManager")
  wait(9.5)
  expect_equal(traffic.currentVehicleCount, 0)
  expect_equal(traffic.currentPedestrianCount, 0)
  wait_for(function() return traffic.currentVehicleCount >= 8 and traffic.currentPedestrianCount >= 8 end, 30)
  wait(15)
  assert(traffic.currentVehicleCount <= 10 and traffic.currentPedestrianCount <= 10)
  local moving = 0
  for _, driver in ipairs(find_all("TrafficDriver")) do
    if active(driver) and driver.Speed > 2 then moving = moving + 1 end
  end
  assert(moving >= 4, moving .. " cars drive")
  shot("city_wakes.png")
end)
