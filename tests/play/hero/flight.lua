-- Flight by touch, with the flight power bought in the shop: Fly lifts the hero into flight on the flight camera and
-- panel, the full stick flies at 8 a second (times the suit's 1.1 that comes with the power), and Fly again lets the
-- hero down on the default camera.

run({ scene = "HeroYard", fresh = true, profile = { GemsPlayerInfo = 200, LvLPlayerInfo = 2 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local hero = get("Hero")
  hero.Position = get("Yard").Position + vector(-20, 0, -40)
  local controller = get("Hero:AnimationController")
  local player = get("Hero:Player")
  local camera = get("ThirdPersonBig:ThirdPersonConfigBIG")
  assert(not controller.UseSuperFly and not active("Fly"), "no flight before the power is bought")
  buy_powers("Flight")
  assert(controller.UseSuperFly, "the bought power lets the hero fly")
  wait(0.5)
  tap("Fly")
  wait_for(function() return player.State == "Fly" end, 1)
  assert(controller.IsSuperFlying)
  expect_equal(camera.CurrentMode, "SuperFly")
  assert(active("OnFlyControls"), "the flight panel")
  -- The flight panel's own stick and look pad take over; the aim pad waits for a touch on fire.
  assert(get("OnFlyControls/LookPad:TouchPad").enabled and get("OnFlyControls/MoveStick:Joystick").enabled)
  assert(not get("OnFlyControls/Fire:JoyPad").enabled, "no aiming until fire is touched")
  assert(not get("OnGroundControls/MoveStick:Joystick").enabled, "the ground stick lets go of its axes")
  local heading = get("ViewCamera").Forward
  release(drag("OnFlyControls/LookPad", { 150, 0 }))
  wait(0.3)
  assert(length(get("ViewCamera").Forward - heading) > 0.1, "a drag turns the view in flight")
  local stick = hold("MoveStick")
  drag(stick, { 0, 80 })
  wait(1)
  expect_near(length(get("Hero:RigidBody").Velocity), 8 * 1.1, 0.5)
  shot("hero_flight.png")
  release(stick)
  tap("Fly")
  wait_for(function() return not player.IsFlying end, 1)
  wait_for(function() return controller.AnimOnGround end, 3)
  assert(not controller.IsSuperFlying)
  expect_equal(camera.CurrentMode, "Default")
  assert(get("OnGroundControls/LookPad:TouchPad").enabled and get("OnGroundControls/MoveStick:Joystick").enabled,
    "the ground controls are back")
  assert(not get("OnGroundControls/Fire:JoyPad").enabled)

  -- Sprinting up and away, Fly again drops him: the flight's speed does not carry him on along the ground, and he
  -- stands on it at once, not hovering over it while he settles.
  wait(1.5) -- past the flight buttons' cool-down
  tap("Fly")
  wait_for(function() return player.State == "Fly" end, 1)
  release(drag("OnFlyControls/LookPad", { 0, 120 }, 0.3))
  stick = hold("MoveStick")
  drag(stick, { 0, 80 })
  local sprint = hold("Sprint")
  wait(0.8) -- the yard ends not far off
  local body = get("Hero:RigidBody")
  assert(length(body.Velocity) > 25 and hero.Position.y > get("Yard").Position.y + 1, "sprinting up and away")
  release(sprint)
  release(stick)
  tap("Fly")
  wait_for(function() return controller.AnimOnGround end, 3)
  wait(0.3)
  local landed = hero.Position
  expect_near(landed.y, get("Yard").Position.y, 0.03)
  wait(0.5)
  local slid = distance(vector(hero.Position.x, 0, hero.Position.z), vector(landed.x, 0, landed.z))
  assert(slid < 0.05, "he stands where he landed, not sliding " .. slid)
end)
