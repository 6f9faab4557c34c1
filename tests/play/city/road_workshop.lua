-- Road nodes laid by hand link up, bake into a map as the city's own do, and can be taken back.

run({ scene = "RoadWorkshop" }, function()
  local click = get("TrafficNodeClick")
  click:CreateLink()
  assert(logged("New link added in: North to: West"))
  local laying = get("TrafficPointClick")
  laying:CtrlZ()
  frames(2)
  assert(find("VehicleNodes/North") == nil)
  expect_equal(laying.CarsNode, get("VehicleNodes/Middle:Node"))
end)

-- The lights generator sets a set of lights onto each placeholder of the junction south of the middle, the two
-- directions taking turns: they run red, yellow, green, yellow, and never green together.
run({ scene = "RoadWorkshop" }, function()
  local generator = get("TrafficLightsGenerator")
  generator:GenerateTrafficLightsOnWorkpiece()
  frames(2)
  local container = generator.TrafficLightsContainer
  expect_equal(container.Name, "Traffic Lights")
  local lights = {}
  for _, light in ipairs(find_all("TrafficLight")) do lights[#lights + 1] = light end
  expect_equal(#lights, 2)
  expect_equal(lights[1].RedFirst, false)
  expect_equal(lights[2].RedFirst, true)
  -- Each copy's own placeholder stands where the scene's did: the two sets stand a quarter turn apart.
  local north = lights[1].Parent:find("LightsPlace")
  local east = lights[2].Parent:find("LightsPlace")
  expect_near(north.Position, vector(-100, 0, -100), 0.01)
  expect_near(east.Position, vector(-100, 0, -100), 0.01)
  expect_near(math.abs(north.Forward.x * east.Forward.x + north.Forward.z * east.Forward.z), 0, 0.01)
  local seen = {}
  for _ = 1, 4 * 60 do
    frames(15)
    assert(not (lights[1].CurrentColor == "Green" and lights[2].CurrentColor == "Green"), "both ways green")
    seen[lights[1].CurrentColor] = true
  end
  assert(seen.Red and seen.Yellow and seen.Green, "the lights go round")
  get("Eye").Position = vector(-118, 9, -118)
  get("Eye"):LookAt(vector(-100, 0, -100))
  frames(1)
  shot("road_workshop_lights.png")

  -- Laid again, the container is emptied first; a lamp that is gone drops out of its colour.
  generator:GenerateTrafficLightsOnWorkpiece()
  frames(2)
  expect_equal(count("TrafficLight"), 0) -- the placeholders are all put away
  generator.VehicleNodesContainer = nil
  generator:GenerateTrafficLightsPacks()
  expect_error("Vehicle nodes container not found!")
end)
