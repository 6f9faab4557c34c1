-- At a junction with lights the two directions take turns: each runs red, yellow, green, yellow; cars wait at red
-- before the stop line, the first honks once it has stood blocked for 3 s, and they leave on green. The turns stay
-- apart when the hero has gone away and come back.
run({ scene = "Game", profile = { QualityLevel = 9, MaxCountVehicles = 10, MaxCountPedestrians = 10 } }, function()
  -- The city's lights are laid by the generator as it loads: a copy of the one direction's set on each of the eight
  -- placeholders, the two of a junction together under "Traffic Lights", the first starting green, the second red.
  local container = get("Traffic Lights")
  expect_equal(#container.Children, 8)
  expect_equal(#find_all("TrafficLight"), 8)
  local junctions = {}
  for i = 1, 8, 2 do
    local first, second = container.Children[i], container.Children[i + 1]
    local one, other = first:get("TrafficLight"), second:get("TrafficLight")
    expect_equal(one.RedFirst, false)
    expect_equal(other.RedFirst, true)
    local place = first:get("LightsPlace")
    expect_near(second:get("LightsPlace").Position, place.Position, 0.01)
    local across = second:get("LightsPlace").Forward
    expect_near(math.abs(place.Forward.x * across.x + place.Forward.z * across.z), 0, 0.01)
    junctions[#junctions + 1] = { north = one, east = other, centre = place.Position, sets = { first, second } }
  end
  -- Lights 4, the south-west crossing of side streets.
  local junction = junctions[4]
  expect_near(junction.centre, vector(-100, 0, -100), 0.01)
  local north, east, centre = junction.north, junction.east, junction.centre
  local next_colour = { Red = "Yellow", Green = "Yellow" }
  local function colour_order(light)
    local last, before = light.CurrentColor, nil
    return function()
      local colour = light.CurrentColor
      if colour == last then return end
      if last == "Yellow" then
        assert(before == nil or colour == (before == "Red" and "Green" or "Red"), tostring(before) .. ", yellow, then " .. colour)
      else
        expect_equal(colour, next_colour[last])
      end
      before, last = last, colour
    end
  end
  local north_order, east_order = colour_order(north), colour_order(east)
  -- The hero waits on the junction's corner, so that the city's traffic spawns all round it and drives through.
  get("PlayerInteractionsManager"):TeleportPlayerToPosition(centre + vector(-10, 0.3, 10))
  local function watch_turns()
    assert(not (north.CurrentColor == "Green" and east.CurrentColor == "Green"), "both ways green")
    north_order()
    east_order()
  end

  -- The stop boxes that red puts before each incoming lane; a car held at red stands behind the box of its lane.
  local stop_boxes = {}
  for _, set in ipairs(junction.sets) do
    for _, direction in ipairs({ "Northbound", "Southbound" }) do
      stop_boxes[#stop_boxes + 1] = set:get("Stop" .. direction)
    end
  end
  local function box_in_lane(driver)
    for _, box in ipairs(stop_boxes) do
      local to = box.Position - driver.Position
      local ahead = to.x * driver.Forward.x + to.z * driver.Forward.z
      local aside = math.abs(to.x * driver.Forward.z - to.z * driver.Forward.x)
      if active(box) and aside < 2 and math.abs(ahead) < 8 then return ahead end
    end
  end
  local stopped_before = 0

  local waiting, blocked_since, honk_after = {}, {}, nil
  local shown = false
  for _ = 1, 4 * 90 * 3 do
    frames(5)
    watch_turns()
    for _, driver in ipairs(find_all("TrafficDriver")) do
      if active(driver) and distance(driver, centre) < 25 then
        if driver.RoadBlocked then
          blocked_since[driver] = blocked_since[driver] or game_time()
          -- The horn's timer starts again, longer, the moment it sounds.
          if not honk_after and driver.KlaxonTimeout >= 3 and game_time() - blocked_since[driver] > 1 then
            honk_after = game_time() - blocked_since[driver]
          end
        else
          blocked_since[driver] = nil
        end
        if driver.RoadBlocked and math.abs(driver.Speed) < 0.3 then
          if not waiting[driver] then
            local ahead = box_in_lane(driver)
            if ahead then
              -- Its middle at least half a car's length short of the box: its nose has not reached the line.
              assert(ahead > 2, ("a car stood %.1f m from the stop box of its lane, past it or on it"):format(ahead))
              stopped_before = stopped_before + 1
            end
          end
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
      get("CameraManager"):SetEnabled(true)
      shown = true
    end
  end
  local left = 0
  for _, state in pairs(waiting) do
    if state == "left" then left = left + 1 end
  end
  assert(left >= 1, "a car waited at the light and drove on")
  assert(stopped_before >= 1, "a car stood behind the stop box of its lane")
  print(stopped_before .. " cars stood behind a stop box")
  assert(honk_after, "a blocked car honked")
  print(string.format("the first honk after %.2f s blocked", honk_after))
  expect_near(honk_after, 3, 0.15)

  -- The hero goes far off, the junction's lights sleep with their sector and hold no one up, and he comes back: they
  -- wake in step with the clock, and take turns again.
  local interactions = get("PlayerInteractionsManager")
  local home = get("Player").Position
  interactions:TeleportPlayerToPosition(centre + vector(300, 0.3, 0))
  wait(8)
  assert(not active(north) and not active(east), "the far junction's lights sleep")
  for _, box in ipairs(stop_boxes) do
    assert(not active(box), "a sleeping light left a stop box up")
  end
  interactions:TeleportPlayerToPosition(home)
  assert(wait_for(function() return active(north) and active(east) end, 5), "the lights wake with their sector")
  north_order, east_order = colour_order(north), colour_order(east)
  for _ = 1, 4 * 30 do
    frames(15)
    watch_turns()
  end
end)
