-- Backing towards a wall brings the camera in front of it, never into it; see-through panes fade while they stand
-- between the camera and the hero, and come back afterwards.

local function place(walker, x, z)
  walker.Position = vector(x, 0, z)
  wait(1.5)
end

run({ scene = "CameraStage", fresh = true }, function()
  local manager = get("CameraManager")
  local walker = get("Walker")
  local camera = get("ViewCamera")
  manager:SetCameraTarget(walker)
  wait(1.5)
  local free = distance(camera, walker)

  -- The wall's face is at z = -5.5; the look point sits 1.55 up and 0.3 to the right of the walker's feet.
  place(walker, 0, -3)
  local mode = manager.currMode
  assert(camera.Position.z > -5.5, "the camera went into the wall")
  expect_near(mode.TargetDistance, 2.5 / math.cos(math.rad(12)) - 0.35, 0.12)
  shot("wall_close.png")

  place(walker, 0, -4.8)
  expect_near(mode.TargetDistance, 1.0, 0.05) -- never nearer than "MinDistance"
  expect_near(camera.nearClipPlane, 0.07)

  place(walker, 12, 0)
  expect_near(distance(camera, walker), free, 0.05)
  -- Both panes share one material: it fades once, towards half its alpha.
  local glass = find("@camera/see_through_pane")
  expect_near(glass.MainColor.w, 0.5, 0.03)
  shot("panes_faded.png")

  place(walker, 30, 0)
  wait(1)
  expect_near(glass.MainColor.w, 0.85, 0.01)
  expect_near(camera.nearClipPlane, 0.3)
end)
