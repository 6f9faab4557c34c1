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
