-- The stand-in heroes of the sample cameras, by touch: the camera handed from the game's hero to one who walks by the
-- keys and the stick relative to the view while the game's hero stands still, then to one sent about by taps on the
-- ground under the strategy view, whose goal a pulsing mark shows, who walks round the bus shelter and strikes the
-- zombie he is sent to; a follower raised beside the hero and cleared again; and the view turned by a right-button
-- drag read through the scripted scheme.

local function heroes(button)
  tap("DevButton", 5)
  tap("DevCameras", 2)
  tap("DevHeroes", 2)
  wait_for(function() return reachable(button) end, 2)
  tap(button)
  wait(0.2)
end

local function followed()
  return get("CameraManager").CameraTarget
end

local function yaw(object)
  local f = object.Forward
  return math.atan(f.x, f.z)
end

run({ scene = "Development", fresh = true, development = true }, function()
  settle_in_development_city()
  local hero, walker, commander = get("Hero"), get("Walker"), get("Commander")
  local eye = get("ViewCamera")

  -- The walker takes the camera, and W walks him forward along the view.
  heroes("DevSwitchPlayers")
  assert(followed() == walker, "the camera follows the walker")
  assert(get("Walker:DummyPlayer").Followed)
  wait(1)
  local from, commander_from, hero_from = walker.Position, commander.Position, hero.Position
  local view = eye.Forward
  -- The developers' city reads the keys, as the editor would.
  key("W", 1.2)
  local went = walker.Position - from
  print(string.format("the walker went %.2f m", distance(walker.Position, from)))
  assert(distance(walker.Position, from) > 1, "W walks him")
  assert((went.x * view.x + went.z * view.z) / distance(walker.Position, from) > 0.8, "forward along the view")
  expect_near(commander.Position, commander_from, 0.05)
  -- The on-screen stick walks him too, and neither moves the game's hero, who waits for the camera to come back.
  from = walker.Position
  local stick = hold("MoveStick")
  drag(stick, { 0, 90 })
  wait(1)
  release(stick)
  assert(distance(walker.Position, from) > 1, "the stick walks him")
  expect_near(hero.Position, hero_from, 0.05)
  shot("demo_walker.png")

  -- The commander, under the role-play view: the stick sends him ten metres ahead along the view, and a pulsing
  -- mark shows his goal.
  heroes("DevSwitchPlayers")
  assert(followed() == commander, "then the commander")
  choose_camera("DevRolePlay")
  expect_equal(get("CameraInput:InputManager").InputPreset, "RPG")
  assert(get("Commander:NavMeshAgent").IsOnNavMesh, "he stands on the walkable ground")
  local controller = get("Commander:AIController")
  local start = commander.Position
  -- The stick pushed up and to the side, so that the goal lies along the pavement, clear of the road and the shelter.
  local ahead, side = eye.Forward, eye.Right
  local fx, fz, rx, rz = ahead.x, ahead.z, side.x, side.z
  local fl, rl = math.sqrt(fx * fx + fz * fz), math.sqrt(rx * rx + rz * rz)
  fx, fz, rx, rz = fx / fl, fz / fl, rx / rl, rz / rl
  local along = { x = 1, z = 0 }
  local push = { x = along.x * rx + along.z * rz, y = along.x * fx + along.z * fz }
  stick = hold("MoveStick")
  drag(stick, { push.x * 90, push.y * 90 })
  wait(0.1)
  release(stick)
  local goal = controller.Goal
  print(string.format("the goal is %.1f m ahead", distance(goal, start)))
  expect_near(distance(goal, start), 10, 0.3)
  local way = vector(fx * push.y + rx * push.x, 0, fz * push.y + rz * push.x)
  assert(((goal.x - start.x) * way.x + (goal.z - start.z) * way.z) / (distance(goal, start) * length(way)) > 0.95,
         "where the stick points, taken along the view")
  assert(active("CommanderMark"), "the goal is marked")
  local pulse = {}
  for i = 1, 6 do pulse[i] = get("CommanderMark:RTSProjector").Fov; wait(0.15) end
  local low, high = math.min(table.unpack(pulse)), math.max(table.unpack(pulse))
  print(string.format("the mark pulsed between %.1f and %.1f degrees", low, high))
  assert(high - low > 10 and high <= 70.01 and low >= 34.99, "the mark pulses between its fields of view")
  shot("demo_commander_goal.png")
  assert(wait_for(function() return distance(commander.Position, goal) < 1 end, 10), "he walks to the goal, now "
         .. distance(commander.Position, goal) .. " m from it")
  wait_for(function() return not active("CommanderMark") end, 2)

  -- The bus shelter is cut out of the walkable ground: sent from one end of it to the other under the strategy view,
  -- he walks round it, never under its roof, and arrives.
  choose_camera("DevStrategy")
  local shelter = get("BusShelter")
  local centre, along, across = shelter.Position, shelter.Right, shelter.Forward
  local function under_roof(p)
    local d = p - centre
    return math.abs(d.x * along.x + d.z * along.z) < 1.5 and math.abs(d.x * across.x + d.z * across.z) < 0.6
  end
  local function send(point)
    local seen = get("ViewCamera:Camera"):WorldToScreenPoint(point)
    tap({ seen.x, seen.y })
    wait(0.1)
    local goal, inside = controller.Goal, false
    assert(distance(goal, point) < 1, "the tap picks the ground there")
    assert(wait_for(function()
      inside = inside or under_roof(commander.Position)
      return distance(commander.Position, goal) < 1
    end, 15), "he arrives, now " .. distance(commander.Position, goal) .. " m away")
    return inside
  end
  send(centre + along * 4.5)
  assert(not send(centre - along * 4.5), "round the shelter, not through it")

  -- A zombie rises in front of him; tapped under the strategy view, he goes for it and strikes from within reach.
  tap("DevButton", 5)
  tap("DevCameras", 2)
  tap("DevZombies", 2)
  local raiser = get("ZombieSpawner:ZombieSpawner")
  raiser:SetRunning(false)
  raiser.Object.Position = commander.Position + commander.Forward * 8
  raiser.Scatter = 0
  raiser:Spawn()
  local zombie = find_all("Zombie(Clone):Zombie")[1] or find_all("CaveWorm(Clone):CaveWorm")[1]
  assert(zombie, "a zombie rose")
  wait(0.3)
  choose_camera("DevStrategy")
  wait(0.5)
  local seen = get("ViewCamera:Camera"):WorldToScreenPoint(zombie.Object.Position + vector(0, 0.9, 0))
  print(string.format("the zombie is at %.0f, %.0f on screen", seen.x, seen.y))
  tap({ seen.x, seen.y })
  wait(0.1)
  expect_equal(tostring(controller.Enemy), tostring(zombie.Object))
  assert(wait_for(function() return controller.Strikes > 0 end, 10), "he strikes the zombie")
  assert(distance(commander.Position, zombie.Object.Position) <= 5.3, "from within his reach")
  assert(wait_for(function() return zombie.Dead end, 10), "until it falls")
  shot("demo_commander_fight.png")

  -- Back to the game's hero and camera.
  heroes("DevFirstHero")
  assert(followed() == hero, "the game's hero has the camera again")
  expect_equal(get("CameraManager").currMode.Type, "ThirdPersonBig")
  expect_equal(get("CameraInput:InputManager").InputPreset, "ThirdPerson")
  hero_from = hero.Position
  stick = hold("MoveStick")
  drag(stick, { 0, 90 })
  wait(1)
  release(stick)
  assert(distance(hero.Position, hero_from) > 1, "and the stick walks him again")

  -- A follower rises beside the hero and takes the camera in the role-play view; a second press clears it.
  heroes("DevFollower")
  local spawner = get("FollowerRaiser:SpawnDespawn")
  local follower = spawner.Spawned
  assert(follower, "a follower rose")
  assert(distance(follower.Position, hero.Position) < 5, "beside the hero")
  assert(followed() == follower, "and the camera follows it")
  expect_equal(get("CameraManager").currMode.Type, "RPG")
  heroes("DevFollower")
  assert(not spawner.Spawned, "a second press clears it")
  wait(0.2)
  assert(not exists(follower), "gone from the city")
  assert(followed() == hero, "the camera is the hero's again")
  expect_equal(get("CameraManager").currMode.Type, "ThirdPersonBig")

  -- The mouse through the scripted scheme: a right-button drag orbits the view.
  choose_camera("DevOrbit")
  heroes("DevSchemeMouse")
  expect_equal(get("CameraInput:InputManager").InputPreset, "Custom")
  local before = yaw(eye)
  key_down("MouseRight")
  for _ = 1, 20 do move_mouse({ 12, 0 }) end
  key_up("MouseRight")
  wait(0.3)
  local turned = math.abs(math.deg(yaw(eye) - before))
  print(string.format("the mouse turned the view %.1f degrees", turned))
  assert(turned > 10, "the drag turns the view")
  heroes("DevSchemeGame")
  expect_equal(get("CameraInput:InputManager").InputPreset, "ThirdPerson")
  assert(not active("MouseScheme"), "the mouse scheme is off")
end)
