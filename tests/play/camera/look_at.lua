-- The watching camera of the developers' city: it stays where the last view left it and, its configuration asking for
-- a smooth turn, swings round to the hero over a second and a half, then keeps him in the middle as he walks.

run({ scene = "Development", fresh = true, development = true, draw = true }, function()
  wait_for(function() return reachable("PauseButton") end, 15)
  settle_in_city()
  local eye = get("ViewCamera")
  local hero = get("Hero")
  local watcher = get("Watcher:LookAtCameraMode")

  -- Look away first: the free flight, which keeps the way it is turned, faces across the street.
  tap("DevButton", 5)
  tap("DevCameras", 2)
  tap("DevFreeFlight", 2)
  wait(0.3)
  eye.EulerAngles = vector(0, hero.EulerAngles.y + 90, 0)
  wait(0.3)
  local place = eye.Position

  tap("DevButton", 5)
  tap("DevCameras", 2)
  tap("DevLookAt", 2)
  expect_equal(get("CameraManager").currMode.Type, "LookAt")
  local function off_aim()
    local towards = hero.Position + vector(0, 1.3, 0) - eye.Position
    return 1 - (towards.x * eye.Forward.x + towards.y * eye.Forward.y + towards.z * eye.Forward.z) / length(towards)
  end
  local start = off_aim()
  wait(0.3)
  assert(start > 0.5, "the hero out of view")
  assert(not watcher.TurnFinished, "the turn takes its time")
  assert(off_aim() > 0.01, "still turning")
  wait_for(function() return watcher.TurnFinished end, 2)
  assert(off_aim() < 0.001, "the hero in the middle")
  expect_near(distance(eye.Position, place), 0, 0.05)
  expect_near(get("ViewCamera:Camera").fieldOfView, 60, 0.5)

  local stick = hold("MoveStick")
  drag(stick, { 80, 0 })
  wait(1)
  release(stick)
  assert(off_aim() < 0.01, "it follows the walking hero")
  shot("camera_look_at.png")
end)
