-- At a junction with lights the two directions take turns: cars wait at red before the stop line and leave on green.
run({ scene = "Game", profile = { QualityLevel = 9, MaxCountVehicles = 10, MaxCountPedestrians = 10 } }, function()
  local north = get("Lights 4/NorthSouth:TrafficLight")
  local east = get("Lights 4/EastWest:TrafficLight")
  local centre = get("Lights 4").Position
  local waiting = {}
  local shown = false
  for _ = 1, 4 * 90 do
    frames(15)
    assert(not (north.CurrentColor == "Green" and east.CurrentColor == "Green"), "both ways green")
    for _, driver in ipairs(find_all("TrafficDriver")) do
      if active(driver) and distance(driver, centre) < 25 then
        if driver.RoadBlocked and math.abs(driver.Speed) < 0.3 then
          waiting[driver] = waiting[driver] or east.CurrentColor
        elseif waiting[driver] and driver.Speed > 2 then
          waiting[driver] = "left"
        end
      end
    end
    if not shown and next(waiting) and east.CurrentColor == "Red" then
      get("CameraManager"):SetEnabled(false)
      local eye = get("Camera").Object
      eye.Position = centre + vector(-34, 9, 2)
      eye:LookAt(centre + vector(-10, 0, -4))
      frames(1)
      shot("red_light.png")
      shown = true
    end
  end
  local left = 0
  for _, state in pairs(waiting) do
    if state == "left" then left = left + 1 end
  end
  assert(left >= 1, "a car waited at the light and drove on")
end)
