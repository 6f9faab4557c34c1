-- A wanted hero who keeps running draws a patrol car that follows him round and round, but nobody gets out of it
-- while he runs above 10 km/h; the moment he stands still, it stops beside him and the officer gets out.

local function patrol()
  for _, siren in ipairs(find_all("PoliceSiren")) do
    if active(siren) then return siren.Object end
  end
end

local function flat_distance(a, b)
  return length(vector(a.x - b.x, 0, a.z - b.z))
end

run(function()
  enter_city()
  settle_in_city()
  local traffic = get("TrafficManager")
  wait_for(function() return traffic.currentVehicleCount >= 4 end, 25)
  local hero, body, eye = get("Hero:Player"), get("Hero:RigidBody"), get("ViewCamera")
  local factions = get("FactionsManager")
  factions:CommitedACrime()
  factions:CommitedACrime()

  -- The hero runs round a ring on the boulevard, the stick held over towards the ring's edge.
  local centre, radius = hero.Position + hero.Right * 7, 7
  local finger = hold("MoveStick")
  local stick = { 0, 0 }
  local function run_round()
    local from = hero.Position - centre
    local ahead = math.atan(from.z, from.x) + 0.9
    local aim = centre + vector(math.cos(ahead), 0, math.sin(ahead)) * radius - hero.Position
    local turn = math.atan(aim.x, aim.z) - math.atan(eye.Forward.x, eye.Forward.z)
    local want = { math.sin(turn) * 70, math.cos(turn) * 70 }
    drag(finger, { want[1] - stick[1], want[2] - stick[2] }, 0)
    stick = want
    frames(1)
  end

  local police = wait_for(function()
    run_round()
    return patrol()
  end, 20)
  assert(police, "traffic sends a patrol car")
  local autopilot = police:find("Autopilot")
  local car = police:find("RigidBody")

  -- Close behind him it follows, and stays shut, as long as he keeps his pace.
  local close, slowest = 0, math.huge
  local deadline = now() + 40
  while close < 8 and now() < deadline do
    run_round()
    assert(not autopilot.DriverExit, "nobody gets out while the hero runs")
    if flat_distance(car.Position, body.Position) < 20 then
      close = close + 1 / 60
      slowest = math.min(slowest, length(body.Velocity) * 3.6)
    end
  end
  print(string.format("the patrol car kept within 20 m of the running hero for %.1f s; his pace never fell below %.1f km/h",
    close, slowest))
  assert(close >= 8, "the patrol car catches up with the running hero")
  assert(slowest > 10, "the hero kept above 10 km/h")
  expect_equal(autopilot.IsWorking, true)
  shot("vehicles_pursuit_on_the_run.png")

  -- He stands still: the patrol car stops beside him and lets its officer out.
  release(finger)
  local stopped = wait_for(function() return autopilot.DriverExit end, 15)
  assert(stopped, "the officer gets out once the hero stands still")
  print(string.format("standing, the hero has the patrol car stop %.1f m from him",
    flat_distance(car.Position, body.Position)))
  assert(flat_distance(car.Position, body.Position) < 20, "it stops beside the hero")
end)
