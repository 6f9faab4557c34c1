-- Drive a saloon: pull away, measure the pull and the stop, and look at it.

local function follow(car)
  local camera = get("Camera").Object
  camera.Position = car.Position + car.Forward * -9 + vector(0, 4, 0)
  camera:LookAt(car.Position + vector(0, 1, 0))
end

run({ scene = "VehicleYard" }, function()
  local pool = get("PoolManager")
  local car = pool:GetFromPool("@templates/vehicles/saloon", vector(0, 0.1, -200), { 0, 0, 0, 1 })
  wait(1.5)
  local camera = get("Camera").Object
  camera.Position = car.Position + vector(-4.5, 2.2, 6)
  camera:LookAt(car.Position + vector(0, 0.6, 0))
  shot("vehicles_parked.png")
  local body = car:find("Cervo:DrivableCar") or get("DrivableCar")
  body:Drive()
  frames(2)
  local controller = get("CarController")
  assert(controller.IsInitialized)
  hold("Gas")
  local start = game_time()
  local reached100 = nil
  while game_time() - start < 8 do
    frames(1)
    follow(car)
    if not reached100 and body.Speed >= 100 then reached100 = game_time() - start end
  end
  print("0-100 km/h", reached100, "speed after 8 s", body.Speed, "gear", controller.Gear)
  shot("vehicles_driving.png")
  release()
  hold("Brake")
  local from = car.Position
  local speed = body.Speed
  wait_for(function() follow(car); return body.Speed < 1 end, 15)
  release()
  print("braking from", speed, "km/h took", distance(car, from), "m")
  shot("vehicles_braked.png")
end)
