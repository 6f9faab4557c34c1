-- The game's own figures, drawn on the software renderer at 1280 x 720: a calm street, a fast flight over downtown,
-- the city left alone at the highest density, the same on a city of four times the area, a five-star chase there,
-- and a blast among people and cars. Prints one line a scene;
-- `./test bench` runs it.
-- `vigil-drive tests/bench/game.lua [QUALITY = 7] [SECONDS = 20]` (7 is Mid).

local quality, seconds = ...
quality, seconds = tonumber(quality or 7), tonumber(seconds or 20)

local function wall()
  local clock = io.popen("date +%s.%N")
  local now = tonumber(clock:read("l"))
  clock:close()
  return now
end

local function report(name, s, extra)
  print(("bench %-15s simulation %.2f ms (p99 %.2f, worst %.2f), frame %.1f ms = %.0f a second, %.0f draw calls, %.0f triangles, %d objects, %.0f MiB%s")
    :format(name, s.simulation_ms, s.simulation_p99_ms, s.simulation_max_ms, s.frame_ms, 1000 / s.frame_ms,
      s.draw_calls, s.triangles, s.objects, s.memory_mib, extra or ""))
end

local busy = { PerformanceDetected = true, QualityLevel = quality, MaxCountVehicles = 10, MaxCountPedestrians = 10 }
local calm = { PerformanceDetected = true, QualityLevel = quality, MaxCountVehicles = 5, MaxCountPedestrians = 5 }

-- A calm street: the hero walks along the pavement where play begins, at the usual density. The way from the menu
-- into the city, its load included, is timed on the wall clock.
run({ fresh = true, draw = true, profile = calm }, function()
  enter_city()
  leave_to_menu()
  wait(1)
  local from = wall()
  arrive_in_city() -- the level list, the advert before the level, the load
  local load = wall() - from
  settle_in_city()
  back_to_play(30)
  stats()
  local stick = hold("MoveStick")
  drag(stick, { 0, 60 })
  wait(seconds)
  release(stick)
  report("calm street", stats(), (", menu to city in %.2f s"):format(load))
end)

-- A fast flight over downtown, high above the towers' roofs, at full stick with the sprint.
run({ fresh = true, draw = true, profile = calm }, function()
  enter_city()
  back_to_play(30)
  local controller = get("Hero:AnimationController")
  controller.UseSuperFly = true -- as the flight power does
  get("PlayerInteractionsManager"):TeleportPlayerToPosition(vector(60, 40, 60))
  wait(2)
  tap("Fly")
  wait_for(function() return controller.IsSuperFlying end, 2)
  stats()
  local stick = hold("MoveStick")
  drag(stick, { 0, 90 })
  wait(seconds)
  release(stick)
  report("downtown flight", stats())
end)

-- The city left alone at the highest density: once ten cars and ten walkers are about the standing hero, its
-- figures over the scene's seconds, named `name`.
local function leave_the_city_alone(name, extra)
  local traffic = get("TrafficManager")
  wait_for(function() return traffic.currentVehicleCount >= 8 and traffic.currentPedestrianCount >= 8 end, 60)
  stats()
  wait(seconds)
  local s = stats()
  report(name, s, (", %d cars, %d walkers%s"):format(traffic.currentVehicleCount, traffic.currentPedestrianCount,
    extra and extra(s) or ""))
  return s
end

-- The city's simulation is to stay within 1.5 ms a frame there.
local CITY_BUDGET_MS = 1.5
run({ fresh = true, draw = true, profile = busy }, function()
  enter_city()
  back_to_play(30)
  local s = leave_the_city_alone("city left alone")
  assert(s.simulation_ms <= CITY_BUDGET_MS, ("the city's simulation took %.2f ms, over its %.1f ms"):format(
    s.simulation_ms, CITY_BUDGET_MS))
  return s.simulation_ms
end)

-- The same on a city of four times the area (a sector grid of 48 x 48, the city's buildings four times over), whose
-- simulation is to cost at most 1.2 times as much.
run({ scene = "CityFourTimes", fresh = true, draw = true, profile = busy }, function(one_city_ms)
  wait_for(function() return reachable("PauseButton") end, 30)
  settle_in_city()
  leave_the_city_alone("four-times city",
    function(s) return (", %.2f times the city's"):format(s.simulation_ms / one_city_ms) end)
end)

-- A five-star chase at the highest density: ten crimes, and the hero runs down the street with the police after him.
run({ fresh = true, draw = true, profile = busy }, function()
  enter_city()
  back_to_play(30)
  local factions = get("FactionsManager")
  for _ = 1, 10 do factions:CommitedACrime() end
  wait_for(function() return factions.WantedStars >= 5 end, 5)
  stats()
  local stick = hold("MoveStick")
  drag(stick, { 0, 90 })
  for _ = 1, seconds // 5 do
    wait(5)
    factions:CommitedACrime() -- the stars stay lit
  end
  release(stick)
  report("five-star chase", stats(), (", %d stars"):format(factions.WantedStars))
end)

-- A grenade's blast among ten people and five cars a few steps ahead: the frames after it, while the people fly and
-- the cars roll, are to stay within 5 ms of simulation.
run({ fresh = true, draw = true, profile = calm }, function()
  enter_city()
  back_to_play(30)
  local hero = get("Hero:Player")
  local centre = hero.Position + hero.Object.Forward * 12
  for i = 1, 10 do
    local a = i * 0.63
    spawn("templates/city/npc/clerk", centre + vector(math.cos(a) * 3, 0, math.sin(a) * 3), vector(0, i * 36, 0))
  end
  for i = 1, 5 do
    local a = i * 1.25
    spawn("templates/vehicles/saloon", centre + vector(math.cos(a) * 6, 0.3, math.sin(a) * 6), vector(0, i * 70, 0))
  end
  wait(1)
  stats()
  spawn("templates/explosions/ballistic", centre + vector(0, 0.5, 0)):Explode()
  frames(90)
  report("blast", stats())
end)
