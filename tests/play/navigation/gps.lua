-- A long press on the full map marks a place; once the hero sits in a car the GPS draws the way there along the roads,
-- redraws it as he drives, and hides it when he gets out. A second long press on the mark takes mark and route away.

local function long_press(point)
  local finger = hold(point)
  wait(0.5)
  release(finger)
  frames(2)
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  local gps = get("GPS")
  wait_for(function() return gps.Inited end, 15)
  local yard = vector(-150, 0, 10)
  local hero = get("Hero")
  local map = get("MiniMap")
  hero.Position = yard + vector(3, 0.15, -3)
  local car = get("PoolManager"):GetFromPool("@templates/vehicles/saloon", yard + vector(6, 0.1, -5), { 0, 0.7071, 0, 0.7071 })
  frames(2)

  -- On foot: the mark stays, but the GPS is off.
  open_full_map()
  local goal = vector(hero.Position.x + 260, 0, hero.Position.z + 120)
  tap(map_point(map, goal))
  frames(2)
  assert(not active("UserMark"), "a short tap placed a mark")
  long_press(map_point(map, goal))
  assert(active("UserMark"), "a long press placed no mark")
  assert(gps.UserLineEnabled, "the mark is not the GPS goal")
  assert(not active("UserRoute"), "the route shows on foot")
  close_full_map()

  -- In the car the route comes within about half a second, from the car to the mark.
  local interactions = get("PlayerInteractionsManager")
  tap("GetInButton", 3)
  wait_for(function() return interactions.sitInVehicle end, 10)
  local drawn = wait_for(function() return active("UserRoute") and get("UserRoute:AdvancedGPSRenderer").Shown end, 1)
  assert(drawn, "no route in the car")
  local route = gps.UserRoute
  print("route positions", #route)
  assert(#route >= 4, "the route is too short")
  assert(distance(route[#route], car.Position) < 30, "the route does not start at the car")
  assert(distance(route[1], get("UserMark").Position) < 40, "the route does not end at the mark")
  shot("gps_small_map.png")
  open_full_map()
  shot("gps_full_map.png")
  close_full_map()

  -- Driving on redraws it from where the car is now.
  local gas = hold("Gas", 2)
  wait(2.5)
  release(gas)
  wait(1)
  local later = gps.UserRoute
  print("moved", distance(car.Position, route[#route]), "route start now", distance(later[#later], car.Position))
  assert(distance(later[#later], route[#route]) > 1, "the route was not redrawn as the car moved")

  tap("GetOutButton", 6)
  wait_for(function() return not interactions.inVehicle end, 3)
  frames(2)
  assert(not active("UserRoute"), "the route stays on foot")

  -- A second long press near the mark takes it away with its route.
  open_full_map()
  long_press(map_point(map, get("UserMark").Position))
  assert(not active("UserMark"), "the second long press left the mark")
  assert(not gps.UserLineEnabled, "the route outlived its mark")
  tap("CloseMap")
end)

-- A helicopter has no GPS: with a mark on the map, boarding one draws no route, and leaving it changes nothing.
run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  local gps = get("GPS")
  wait_for(function() return gps.Inited end, 15)
  local helipad = vector(118, 0.3, 330)
  local hero = get("Hero")
  local map = get("MiniMap")
  local interactions = get("PlayerInteractionsManager")
  interactions:TeleportPlayerToPosition(helipad + vector(-4, 0, -8))
  local copter = wait_for(function()
    for _, item in ipairs(find_all("DrivableHelicopter")) do
      if active(item) and distance(item, helipad) < 30 then return item end
    end
  end, 8)
  assert(copter, "no helicopter on the helipad")
  wait(1)
  open_full_map()
  long_press(map_point(map, vector(hero.Position.x - 200, 0, hero.Position.z - 150)))
  assert(gps.UserLineEnabled, "the mark is not the GPS goal")
  close_full_map()
  hero.Position = copter.Object.Position - copter.Object.Right * 2.5
  wait_for(function() return interactions.LastDrivableVehicle == copter and active("GetInButton") end, 5)
  tap("GetInButton", 3)
  assert(wait_for(function() return interactions.inVehicle end, 8), "the hero does not board")
  wait(1)
  assert(not active("UserRoute"), "the helicopter shows a route")
  tap("GetOutButton", 6)
  assert(wait_for(function() return not interactions.inVehicle end, 5), "the hero does not get out")
  wait(1)
  assert(not active("UserRoute"), "leaving the helicopter shows a route")
  assert(gps.UserLineEnabled, "the mark was lost")
end)
