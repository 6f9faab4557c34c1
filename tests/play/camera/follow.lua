-- The on-foot camera follows its target, sits behind it at rest and keeps out of walls.

run({ scene = "CameraStage", fresh = true }, function()
  local manager = get("CameraManager")
  local walker = get("Walker")
  manager:SetCameraTarget(walker)
  wait(1.5)
  local camera = get("ViewCamera")
  print("camera", camera.Position, "mode", manager.currMode)
  shot("camera_stage.png")
end)
