-- Three fingers at once: one holds the move stick, one turns the view on the look pad, and one on the fire control
-- aims, fires and turns the view itself until it lets go.

local function yaw()
  local forward = get("ViewCamera").Forward
  return math.deg(math.atan(forward.x, forward.z))
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return reachable("MoveStick") end, 5)
  local input = get("InputManager")

  local stick = hold("MoveStick")
  drag(stick, { 0, 40 }, 0.2)
  wait(0.3)
  expect_near(input:Axis("Vertical"), 0.5, 0.02)
  expect_near(input:GetVector2("Move").y, 0.5, 0.02)

  local before = yaw()
  local look = drag("LookPad", { 120, 0 }, 0.3)
  assert(yaw() > before + 5, "dragging the look pad to the right turns the view right")
  wait(0.2)
  expect_near(input:Axis("Horizontal_R"), 0, 0.0001)

  local trigger = hold("Fire")
  wait(0.1)
  assert(input:Button("Aim") and input:Button("Fire"), "the fire control holds Aim and Fire")
  assert(not get("LookPad:TouchPad").enabled, "the look pad hands its axes over")
  before = yaw()
  drag(trigger, { -90, 0 }, 0.3)
  assert(yaw() < before - 3, "the firing finger turns the view")
  shot("three_fingers.png")

  release(trigger)
  wait(0.1)
  assert(not input:Button("Aim") and not input:Button("Fire"), "lifting the finger stops aiming and firing")
  assert(get("LookPad:TouchPad").enabled, "the look pad has its axes back")
  before = yaw()
  drag(look, { 100, 0 }, 0.3)
  assert(yaw() > before + 3, "the look pad turns the view again")

  suspend(1)
  wait(0.1)
  expect_equal(input:Axis("Vertical"), 0)
  expect_equal(input:Axis("Horizontal"), 0)
  expect_equal(input:Axis("Horizontal_R"), 0)
  release()
end)
