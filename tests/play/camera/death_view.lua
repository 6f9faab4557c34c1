-- When the hero dies the camera circles the body at a steady rate, looking down, and takes no notice of the look pad.

local function yaw()
  local forward = get("ViewCamera").Forward
  return math.atan(forward.x, forward.z)
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return reachable("MoveStick") and find("Player") end, 8)
  wait(1)
  get("Player"):Die()
  local manager = get("CameraManager")
  wait_for(function() return manager.currMode and manager.currMode.Type == "Dead" end, 5)
  wait(1.5)
  shot("death_view.png")
  local rate = get("Dead:DeadConfig"):GetFloat("Default", "RotationSpeed")

  local function turned_in(seconds, during)
    local before = yaw()
    during()
    local angle = yaw() - before
    while angle > math.pi do angle = angle - 2 * math.pi end
    while angle < -math.pi do angle = angle + 2 * math.pi end
    return angle / seconds
  end
  expect_near(turned_in(1, function() wait(1) end), rate, 0.03)
  if reachable("LookPad") then
    expect_near(turned_in(0.5, function() drag("LookPad", { -200, 0 }, 0.5) end), rate, 0.05)
    release()
  end
  expect_near(math.deg(math.asin(-get("ViewCamera").Forward.y)), 38, 1.5)
end)
