-- The city wakes: nobody appears for ten seconds, then cars drive their lanes and people walk the pavements, each
-- kind at most one per half second, cars and people alike more than a sector from the camera, and never more than
-- the density of the settings.
run({ scene = "Game", profile = { QualityLevel = 9, MaxCountVehicles = 10, MaxCountPedestrians = 10 } }, function()
  local traffic = get("TrafficManager")
  wait(9.5)
  expect_equal(traffic.currentVehicleCount, 0)
  expect_equal(traffic.currentPedestrianCount, 0)
  local counts = { cars = 0, people = 0 }
  local last_rise = {}
  local seen = {}
  local function watch()
    local now = { cars = traffic.currentVehicleCount, people = traffic.currentPedestrianCount }
    for kind, count in pairs(now) do
      assert(count <= 10, count .. " " .. kind .. ", over the density of 10")
      if count > counts[kind] then
        assert(count == counts[kind] + 1, "two " .. kind .. " at once")
        assert(not last_rise[kind] or game_time() - last_rise[kind] > 0.45, kind .. " sooner than half a second apart")
        last_rise[kind] = game_time()
      end
      counts[kind] = count
    end
    local eye = get("Camera").Object.Position
    for _, driver in ipairs(find_all("TrafficDriver")) do
      if active(driver) and not seen[driver] then
        seen[driver] = true
        -- The road point it was placed on; its lane may start a little nearer, beside the point and short of a junction.
        local point = driver.FromPoint
        assert(distance(point, eye) > 50, string.format("a car appeared on a point %.2f m from the camera",
          distance(point, eye)))
      elseif not active(driver) then
        seen[driver] = nil
      end
    end
    for _, person in ipairs(find_all("BaseNPC")) do
      if active(person) and not seen[person] then
        seen[person] = true
        assert(distance(person, eye) > 50, string.format("a person appeared %.0f m from the camera", distance(person, eye)))
      elseif not active(person) then
        seen[person] = nil
      end
    end
  end
  wait_for(function()
    watch()
    return traffic.currentVehicleCount >= 8 and traffic.currentPedestrianCount >= 8
  end, 30)
  local until_time = game_time() + 15
  wait_for(function()
    watch()
    return game_time() > until_time
  end, 30)
  local moving = 0
  for _, driver in ipairs(find_all("TrafficDriver")) do
    if active(driver) and driver.Speed > 2 then moving = moving + 1 end
  end
  assert(moving >= 4, moving .. " cars drive")
  shot("city_wakes.png")
end)
