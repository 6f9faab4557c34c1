-- The developers' city's other pieces of the controls: a lesson's veil that lets the touches through to the button
-- under it, its label in the font of the language, the flight layout of the on-foot controls on a panel of its own,
-- and the demo's five camera effects with their authored swings.

local function open_panel()
  tap("DevButton", 5)
  wait_for(function() return active("DevPanel") end, 2)
  wait(0.3)
end

local function open_cameras()
  open_panel()
  tap("DevCameras")
  wait_for(function() return active("CameraPanel") end, 2)
  wait(0.3)
end

run({ scene = "Development", fresh = true, development = true, language = "ru" }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  open_cameras()
  shot("dev_lesson_veil.png")
  local veil = get("LessonVeil")
  local hint = get("LessonHint:Text")
  expect_equal(hint.text, "Урок")
  expect_equal(tostring(hint.font), tostring(find("@ui/font")))
  -- A tap on the veil is a tap on the button: it closes the panel as the button does.
  tap(point_of(veil))
  assert(wait_for(function() return not active("CameraPanel") end, 1), "the button under the veil was pressed")
  expect_equal(sent("U_Tutorial_Done"), 1) -- and the lesson counts as learnt

  -- The flight layout: its own stick moves the hero, and its ground button brings the game's panel back.
  open_cameras()
  tap("DevFlightPanel")
  assert(wait_for(function() return active("OnFly") end, 1), "the flight layout opens")
  assert(not active("Controls/Character"), "alone")
  assert(get("OnFly/LookPad:TouchPad").enabled and get("OnFly/MoveStick:Joystick").enabled)
  assert(not get("OnFly/Fire:JoyPad").enabled, "no aiming until fire is touched")
  local hero = get("Hero")
  local from = hero.Position
  local stick = hold("OnFly/MoveStick")
  drag(stick, { 0, 80 })
  wait(1)
  release(stick)
  assert(distance(hero, from) > 1, "its stick moves the hero")
  tap("OnFly/GroundControls")
  assert(wait_for(function() return active("Controls/Character") and not active("OnFly") end, 1), "back on foot")

  -- Each demo effect is the one authored on the effect manager, and moves the view.
  for _, effect in ipairs({ { "DevEarthquake", "Earthquake" }, { "DevExplosion", "ExplosionCFX" }, { "DevStomp", "Stomp" },
                            { "DevYes", "Yes" }, { "DevNo", "No" } }) do
    open_panel()
    tap(effect[1])
    assert(view_movement() > 0.01, effect[2] .. " moves the view")
    -- None is made twice; the head-shake is a kind of nod, so a nod's query finds both.
    expect_equal(#find_all("GameCamera/CameraEffects:" .. effect[2]), effect[2] == "Yes" and 2 or 1)
    wait(2.5)
  end
  expect_equal(get("GameCamera/CameraEffects:Stomp").Mass, 1)
end)
