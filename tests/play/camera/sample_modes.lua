-- The sample cameras of the developers' city, each with its own input scheme: a strategy view that zooms with the
-- wheel and slides over the map, an orbit round what the screen's middle shows, the hero's own eyes, free flight on
-- the keys, and back to the game's camera.

local function mode()
  return get("CameraManager").currMode
end

local function shown_parts(hero)
  local shown = 0
  for _, part in ipairs(hero:find_all(":SkinnedMeshRenderer")) do
    if part.enabled and part.IsActive then shown = shown + 1 end
  end
  return shown
end

run({ scene = "Development", fresh = true, development = true, draw = false }, function()
  settle_in_development_city()
  local eye = get("ViewCamera")
  local hero = get("Hero")

  choose_camera("DevStrategy")
  expect_equal(mode().Type, "RTS")
  expect_equal(get("CameraInput:InputManager").InputPreset, "RTS")
  local strategy = get("Strategy:RTSCameraMode")
  local ground = strategy.GroundPoint
  local far = distance(eye.Position, ground)
  assert(eye.Forward.y < -0.4, "the strategy view looks down on the city")
  shot("camera_strategy.png")
  turn_wheel(3)
  wait(0.3)
  assert(distance(eye.Position, strategy.GroundPoint) < far - 5, "the wheel zooms in")
  key("W", 0.5)
  wait(0.2)
  assert(distance(strategy.GroundPoint, ground) > 2, "the keys slide the view over the map")
  -- The developers' key O flips the view to a flat, orthographic one and back.
  local lens = get("ViewCamera:Camera")
  key("O")
  wait(0.2)
  assert(lens.orthographic, "O makes the view orthographic")
  shot("camera_strategy_orthographic.png")
  key("O")
  wait(0.2)
  assert(not lens.orthographic, "O again gives the perspective back")

  choose_camera("DevOrbit")
  expect_equal(mode().Type, "Orbit")
  local orbit = get("Orbit:OrbitCameraMode")
  local pivot = orbit.Pivot
  local before = distance(eye.Position, pivot)
  turn_wheel(2)
  wait(0.3)
  assert(distance(eye.Position, orbit.Pivot) < before - 0.2, "the wheel brings the orbit closer")

  local dressed = shown_parts(hero)
  assert(dressed > 0)
  choose_camera("DevFirstPerson")
  expect_equal(mode().Type, "FPS")
  expect_near(eye.Position, hero.Position + vector(0, 1.65, 0), 0.3)
  expect_equal(shown_parts(hero), 0)
  shot("camera_first_person.png")

  choose_camera("DevFreeFlight")
  expect_equal(mode().Type, "Debug")
  local at = eye.Position
  key("W", 0.5)
  assert(distance(eye.Position, at) > 5, "W flies the camera forward")

  choose_camera("DevShopView")
  expect_equal(mode().Type, "Shop")

  -- The sketch filter draws the city in pencil, and a second press takes it away.
  local sketch = get("ViewCamera:PostEffectDrawingCrosshatch")
  choose_camera("DevCrosshatch")
  assert(sketch.enabled, "the crosshatch filter is on")
  shot("camera_crosshatch.png")
  choose_camera("DevCrosshatch")
  assert(not sketch.enabled, "the crosshatch filter is off again")
  tap("DevButton", 5)
  tap("DevCameras", 2)
  wait_for(function() return reachable("DevTuning") end, 2)
  wait(0.5)
  shot("camera_panel.png")
  tap("DevTuning")
  assert(active("CameraTuning"), "the live tuning window opens")

  choose_camera("DevGameCamera")
  expect_equal(mode().Type, "ThirdPersonBig")
  expect_equal(get("CameraInput:InputManager").InputPreset, "ThirdPerson")
  expect_equal(shown_parts(hero), dressed)
end)
