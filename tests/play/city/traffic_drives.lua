-- Ten seconds after the city starts, cars appear away from the viewer and drive their lanes on the right.
run({ scene = "PopulationStreet" }, function()
  wait(9.5)
  expect_equal(count("TrafficDriver"), 0)
  wait_for(function() return count("TrafficDriver") >= 4 end, 20)
  wait(12)
  local drivers = find_all("TrafficDriver")
  local moving = 0
  for _, driver in ipairs(drivers) do
    if driver.Speed > 2 then moving = moving + 1 end
    print(driver.Speed, driver.RoadBlocked, driver.Position)
  end
  assert(moving >= 2, moving .. " cars move")
  shot("traffic_drives.png")
end)
