-- The round map follows the walking hero and turns his arrow with him; a tap opens the full map, a drag pans it, a long
-- press marks a place and a second one beside it takes the mark away, and the cross closes it again.

for _, size in ipairs({ { 1280, 720 }, { 1024, 768 } }) do
  run({ scene = "Game", fresh = true, size = size }, function()
    wait_for(function() return reachable("MoveStick") and reachable("SmallMap") end, 10)
    wait(0.5)
    local map = get("MiniMap")
    local hero = get("Hero")
    expect_equal(map.CameraSize, 120)
    local start = hero.Position
    expect_near(map.Position, vector(start.x, 0, start.z), 0.01)

    local stick = hold("MoveStick")
    drag(stick, { 60, 80 }, 0.2)
    wait(2)
    local walked = hero.Position
    release(stick)
    print("walked", distance(start, walked))
    assert(distance(start, walked) > 2, "the hero did not walk")
    frames(2)
    local at = hero.Position
    expect_near(map.Position, vector(at.x, 0, at.z), 0.01)
    -- The arrow turns against the hero's heading: north is up and turns are clockwise.
    expect_near(get("MiniMapPlayerArrow").LocalEulerAngles.z % 360, (-hero.EulerAngles.y) % 360, 0.5)
    shot(("minimap_walk_%dx%d.png"):format(size[1], size[2]))

    tap("SmallMap")
    wait_for(function() return active("MapSurface") end, 3)
    wait(0.5)
    assert(map.IsFullScreen)
    expect_equal(map.CameraSize, 550)
    assert(active("PlayerMark"))
    shot(("minimap_full_%dx%d.png"):format(size[1], size[2]))
    -- The missions' starts draw the eye: a ring pulses under each of their icons, in the icon's colour.
    local missions = get("MissionManager/Marks").Children
    assert(#missions >= 2, "no mission marks")
    for _, mission in ipairs(missions) do
      local icon = get(mission).Icon
      local ring = icon and icon:find("CircleHighlight")
      assert(ring and ring:find("Ring"), "a mission's icon has no ring")
      expect_equal(ring.m_ControlSpriteRender, icon:find("SpriteRenderer"))
    end

    -- A drag to the right moves the picture with the finger: the centre goes west by the share of the width dragged.
    local centre = map.Position
    local finger = drag("MapSurface", { 128, 0 }, 0.3)
    release(finger)
    frames(2)
    local moved = centre.x - map.Position.x
    print("panned", moved)
    assert(moved > 50, "the full map did not pan")
    assert(not active("UserMark"), "a drag placed a mark")

    -- Two fingers spread apart zoom in, closing them zooms out again; the wheel does the same on a desktop.
    local size_before = map.CameraSize
    local centre_point = point_of("MapSurface")
    local left = hold({ centre_point.x - 60, centre_point.y })
    local right = hold({ centre_point.x + 60, centre_point.y })
    drag(left, { -120, 0 }, 0.3)
    drag(right, { 120, 0 }, 0.3)
    release()
    frames(2)
    local zoomed = map.CameraSize
    assert(zoomed < size_before - 20, "spreading two fingers did not zoom in: " .. zoomed)
    turn_wheel(-2)
    frames(2)
    assert(map.CameraSize > zoomed + 10, "the wheel did not zoom out")

    -- A short tap places nothing, a long press does, and a second one on the same spot takes it away.
    tap("MapSurface")
    frames(2)
    assert(not active("UserMark"), "a short tap placed a mark")
    local press = hold("MapSurface")
    wait(0.5)
    release(press)
    frames(2)
    assert(active("UserMark"), "a long press placed no mark")
    shot(("minimap_mark_%dx%d.png"):format(size[1], size[2]))
    press = hold("MapSurface")
    wait(0.5)
    release(press)
    frames(2)
    assert(not active("UserMark"), "a second long press left the mark")

    tap("CloseMap")
    wait_for(function() return reachable("SmallMap") end, 3)
    assert(not map.IsFullScreen)
    expect_equal(map.CameraSize, 120)
    assert(not active("PlayerMark"))
    frames(2)
    expect_near(map.Position, vector(hero.Position.x, 0, hero.Position.z), 0.01)
  end)
end

-- In a car the map follows the car, and the hero again once he is out.
run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  local yard = vector(-150, 0, 10)
  local hero = get("Hero")
  local map = get("MiniMap")
  hero.Position = yard + vector(3, 0.15, -3)
  local car = get("PoolManager"):GetFromPool("@templates/vehicles/saloon", yard + vector(6, 0.1, -5), { 0, 0.7071, 0, 0.7071 })
  local interactions = get("PlayerInteractionsManager")
  tap("GetInButton", 3)
  wait_for(function() return interactions.sitInVehicle end, 10)
  expect_equal(map.Target, car)
  local gas = hold("Gas", 2)
  wait(2)
  release(gas)
  frames(2)
  assert(distance(car.Position, hero.Position) < 3, "the hero rides in the car")
  expect_near(map.Position, vector(car.Position.x, 0, car.Position.z), 0.01)
  shot("minimap_car.png")
  tap("GetOutButton", 6)
  wait_for(function() return not interactions.inVehicle end, 3)
  expect_equal(map.Target, hero)
end)
