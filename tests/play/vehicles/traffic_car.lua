-- A car of the traffic taken by touch, as a player takes one: the hero runs into its lane ahead of it, it brakes for
-- him, he reaches its bonnet, taps the get-in button and pulls its driver out; the car's own driver gives it up.

run({ fresh = true, seed = tonumber((...)) or 1, profile = { PPConfirmed = true, WasShownOnVersion = "1.0.0" } }, function()
  enter_city()
  local traffic = get("TrafficManager")
  wait_for(function() return traffic.currentVehicleCount >= 4 end, 25)
  local body = take_a_car_from_traffic(120)
  local car = body.Object
  expect_equal(car.Parent.Name, "Traffic")
  assert(not car:find("TrafficDriver"), "the traffic's driver has let the car go")
  local driver
  assert(wait_for(function()
    for _, person in ipairs(find_all("BaseNPC")) do
      if active(person) and distance(person, car) < 6 then driver = person end
    end
    return driver
  end, 5), "its driver stands beside it")
  shot("vehicles_traffic_car.png")
end)
