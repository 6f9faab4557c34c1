-- The on-foot camera follows its target: it settles behind it and keeps still there, and when the target walks on
-- it comes after it to the same place behind it, smoothly, without overshooting.

local function offset(camera, walker)
  return camera.Position - walker.Position
end

run({ scene = "CameraStage", fresh = true }, function()
  local manager = get("CameraManager")
  local walker = get("Walker")
  manager:SetCameraTarget(walker)
  wait(1.5)
  local camera = get("ViewCamera")
  shot("camera_stage.png")

  local behind = offset(camera, walker)
  assert(behind.z < -1.5 and math.abs(behind.x) < 1, "the camera sits behind the walker, " .. tostring(behind))
  assert(behind.y > 0.5, "and looks down on him, " .. tostring(behind))
  assert(view_movement(30) < 0.001, "at rest the view keeps still")

  -- Stepping on by a tenth of a unit a frame for a second: the camera rides along, a little behind, and never jumps.
  local start = walker.Position
  local worst = 0
  local last = camera.Position
  for frame = 1, 60 do
    walker.Position = start + vector(0, 0, 0.1 * frame)
    frames(1)
    worst = math.max(worst, distance(camera.Position, last))
    last = camera.Position
  end
  assert(worst < 0.2, "the camera keeps up in even steps, the largest " .. worst)
  wait(1.5)
  expect_near(offset(camera, walker), behind, 0.05)
end)
