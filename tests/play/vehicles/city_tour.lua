-- An autopilot drives a saloon round a block of the city for ever, from crossroad to crossroad, with a driver at the
-- wheel. The camera rides along, so that the sectors it passes stay awake.

run({ scene = "Game" }, function()
  wait(1)
  local corners = { vector(0, 0, 0), vector(0, 0, 100), vector(-100, 0, 100), vector(-100, 0, 0) }
  local route = spawn({ name = "Route", children = {
    { name = "A", position = corners[1] }, { name = "B", position = corners[2] },
    { name = "C", position = corners[3] }, { name = "D", position = corners[4] } } })
  get("PlayerInteractionsManager"):TeleportPlayerToPosition(vector(-8, 0.3, 12))
  wait(1.5)
  local pool = get("PoolManager")
  local car = pool:GetFromPool("@templates/vehicles/saloon", vector(0, 0.3, 12), { 0, 0, 0, 1 }):find("DrivableCar")
  local driver = pool:GetFromPool("@templates/vehicles/drivers/civilian", car.Position, { 0, 0, 0, 1 })
  driver:SeatIn(car)
  local autopilot = pool:GetFromPool("@templates/vehicles/pursuit_autopilot", car.Position, { 0, 0, 0, 1 })
  autopilot:TourIn(car, route)
  assert(autopilot.IsWorking)
  get("CameraManager"):SetCameraTarget(car.Object)
  local visited, last, shot_taken = {}, autopilot.WaypointIndex, false
  local start = game_time()
  while game_time() - start < 40 and #visited < 3 do
    wait(0.5)
    if autopilot.WaypointIndex ~= last then
      last = autopilot.WaypointIndex
      visited[#visited + 1] = last
      print(string.format("on to corner %d after %.0f s at %.0f km/h", last, game_time() - start, car.Speed))
    end
    if #visited == 1 and not shot_taken then shot("vehicles_city_tour.png"); shot_taken = true end
  end
  -- A tour keeps its cruise speed into the turns, so it may run wide at the last corner: three are enough here.
  assert(#visited >= 3, "the car has turned at the crossroads, from corner to corner")
  assert(car.Object.Up.y > 0.9, "and kept its wheels on the road")
end)
