-- The quest's route: with a quest followed, the small map shows the target's icon when it is near and an arrow on its
-- rim when it is far; in a car a plain yellow line leads along the roads to the target, above the map's picture. Out
-- of the car it hides again, and a helicopter, which has no GPS, shows none.

run({ fresh = true, profile = { MoneyPlayerInfo = 3000 } }, function()
  enter_city()
  local manager = quests()
  local start = quest_start("FirstPatrol")
  walk_until(start.Position, function() return manager.ActiveQwestCount == 1 end, 40)
  close_advert()
  read_dialogs()
  local target = quest_target()
  assert(target, "the quest marks no target")
  local gps = get("GPS")
  assert(wait_for(function() return gps.QwestLineEnabled end, 2), "the quest's target is not the GPS goal")
  local line = get("QuestRoute:SimpleGPSRenderer")
  local mark = get("QuestTarget:MarkForMiniMap")
  local function flat(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) end
  assert(not active("QuestRoute") or line.PositionCount == 0, "the quest's route shows on foot")
  assert(flat(get("Hero").Position, target) < 107, "the target is far from the quest's start")
  assert(wait_for(function() return not mark.ArrowShown end, 2), "a target within the small map's range shows an arrow")

  -- A car at a crossroads of the city's middle, a few blocks from the target.
  local hero = get("Hero")
  local crossing = vector(0, 0, -100)
  assert(distance(crossing, target) > 150, "the target is near the crossroads")
  hero.Position = crossing + vector(4, 0.15, -12)
  wait(3) -- the city's sectors follow the hero there, or the new car would be put away at once
  -- So far off, the small map points at the target with an arrow on its rim, 107 units from the hero.
  assert(mark.ArrowShown, "no arrow on the small map for a far target")
  expect_near(flat(mark.Arrow.Position, hero.Position), 107, 1)
  local car = spawn("templates/vehicles/saloon", crossing + vector(2, 0.1, -14), { 0, 0, 0, 1 })
  frames(2)
  local interactions = get("PlayerInteractionsManager")
  tap("GetInButton", 3)
  assert(wait_for(function() return interactions.sitInVehicle end, 10), "the hero does not get in")
  assert(wait_for(function() return active("QuestRoute") and line.PositionCount >= 6 end, 1), "no quest route in the car")
  local route = gps.QwestRoute
  print(string.format("the quest route has %d points over %.0f m to the target", #route, distance(car, target)))
  assert(distance(route[#route], car.Position) < 30, "the route does not start at the car")
  assert(distance(route[1], target) < 40, "the route does not end at the quest's target")
  local map = get("MiniMap")
  for _, point in ipairs(route) do
    assert(point.y > map.Position.y - 1, "the line lies under the map's picture")
  end
  open_full_map()
  shot("quest_route_full_map.png")
  close_full_map()

  tap("GetOutButton", 6)
  assert(wait_for(function() return not interactions.inVehicle end, 3), "the hero does not get out")
  assert(wait_for(function() return not active("QuestRoute") or line.PositionCount == 0 end, 2), "the route stays on foot")

  -- A helicopter has no GPS: at the helipad, in the unarmed one, the quest still marked, no route shows.
  local helipad = vector(118, 0.3, 330)
  interactions:TeleportPlayerToPosition(helipad + vector(-4, 0, -8))
  local copter = wait_for(function()
    for _, item in ipairs(find_all("DrivableHelicopter")) do
      if active(item) and distance(item, helipad + vector(13, 0, 0)) < 8 then return item end
    end
  end, 8)
  assert(copter, "no helicopter on the helipad")
  wait(1)
  hero.Position = copter.Object.Position - copter.Object.Right * 2.5
  wait_for(function() return interactions.LastDrivableVehicle == copter and active("GetInButton") end, 5)
  tap("GetInButton", 3)
  assert(wait_for(function() return interactions.inVehicle end, 8), "the hero does not board the helicopter")
  wait(1)
  assert(gps.QwestLineEnabled, "the quest is no longer the GPS goal")
  assert(not active("QuestRoute") or line.PositionCount == 0, "a helicopter shows the route")
end)
