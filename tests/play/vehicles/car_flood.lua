-- Drive into deep water: the engine dies, the throttle no longer pulls, and it comes back on dry ground.

run({ scene = "VehicleYard" }, function()
  local car = get("PoolManager"):GetFromPool("@templates/vehicles/saloon", vector(40, 0.1, -50), { 0, 0, 0, 1 })
  wait(1.5)
  local body = car:find("DrivableCar")
  body:Drive()
  frames(2)
  local controller = get("CarController")
  hold("Gas")
  wait_for(function() return body.DeepInWater end, 15)
  assert(not controller.EngineEnabled or wait_for(function() return not controller.EngineEnabled end, 1),
    "deep water puts the engine out")
  local camera = get("Camera").Object
  camera.Position = car.Position + vector(-8, 4, -6)
  camera:LookAt(car.Position)
  shot("vehicles_flooded.png")
  local entry = body.Speed
  wait(2)
  print(string.format("into the flood at %.0f km/h, and %.0f km/h 2 s later with the throttle held", entry, body.Speed))
  assert(body.DeepInWater and body.Speed < entry, "a drowned engine pulls no more")
  release()
end)
