-- At the high quality levels the view is drawn in two depth bands: the city near at full resolution, the far part
-- smaller behind it, with no seam between them.

run({ scene = "Game", fresh = true, profile = { QualityLevel = 8, FarClipPlane = 450, PerformanceDetected = true } }, function()
  wait_for(function() return reachable("MoveStick") and find("Player") end, 8)
  wait(1)
  local camera = get("ViewCamera:MultiCamera")
  expect_equal(camera.ActiveCamerasNumber, 2)
  expect_near(camera.farClipPlane, 450)
  expect_near(get("FarCamera").nearClipPlane, 450 * 0.3 - 3)
  local player = get("Player")
  player.EulerAngles = vector(0, 90, 0)
  wait(2)
  shot("far_band.png")
end)
