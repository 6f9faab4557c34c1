-- A busy street: a look at traffic and passers-by from the pavement.
run({ scene = "Game", profile = { QualityLevel = 9, MaxCountVehicles = 10, MaxCountPedestrians = 10 } }, function()
  wait(45)
  local car
  for _, driver in ipairs(find_all("TrafficDriver")) do
    if active(driver) and driver.Speed > 2 then car = driver break end
  end
  assert(car, "a car drives")
  get("CameraManager"):SetEnabled(false) -- a free look, without the rig
  local eye = get("Camera").Object
  -- From above the lane behind it, where the street is open, so that no building stands between.
  local look = car.Position
  local back = vector(car.Forward.x, 0, car.Forward.z) / length(vector(car.Forward.x, 0, car.Forward.z))
  eye.Position = look - back * 11 + vector(0, 4.5, 0)
  eye:LookAt(look + back * 4)
  frames(1)
  shot("busy_street_car.png")
  local walker
  for _, person in ipairs(find_all("HumanoidNPC")) do
    if active(person) then walker = person break end
  end
  assert(walker, "somebody walks")
  eye.Position = walker.Position + vector(3, 2, -5)
  eye:LookAt(walker.Position + vector(0, 1, 0))
  frames(1)
  shot("busy_street_walker.png")
end)
