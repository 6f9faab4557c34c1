-- Walking past a street tree whose crown comes between the camera and the hero: the camera keeps out of the
-- leaves, gliding in rather than jumping, and back out once the tree is behind it.

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return reachable("MoveStick") and find("Player") end, 8)
  wait(1)
  local camera = get("ViewCamera")
  local manager = get("CameraManager")
  local hero = get("Player")
  -- The first tree ahead of the start, on the pavement's kerb side: its crown is a ball over the trunk.
  local crown = { centre = vector(-144, 3.649, 8.7), radius = 1.615 }
  local stick = hold("MoveStick")
  drag(stick, { 0, 80 }, 0.2)
  local closest, deepest, jump, last = 99, 99, 0, nil
  for frame = 1, 200 do
    frames(1)
    local shown = distance(camera.Position, manager.currMode.CameraTargetPoint)
    closest = math.min(closest, shown)
    deepest = math.min(deepest, distance(camera.Position, crown.centre) - crown.radius)
    if last then jump = math.max(jump, last - shown) end
    last = shown
    if frame == 128 then shot("camera_by_the_leaves.png") end
  end
  release(stick)
  print(string.format("closest %.2f, deepest into the crown %.2f, largest pull-in in a frame %.3f", closest, deepest, jump))
  assert(closest < 3.6, "the crown pulled the camera in")
  assert(deepest > -0.15, "the camera went into the leaves")
  assert(jump < 0.3, "the camera jumped in")
  wait(2)
  expect_near(manager.currMode.TargetDistance, 4.2, 0.05)
end)
