-- Steps for watching the view.

--- How far the view camera travels and turns over the next `count` frames (default 30): the most its position and
--- its forward direction stray from where they were when this was called.
function view_movement(count)
  local eye = get("ViewCamera")
  local start_position, start_forward = eye.Position, eye.Forward
  local moved = 0
  for _ = 1, count or 30 do
    frames(1)
    moved = math.max(moved, distance(eye.Position, start_position) + length(eye.Forward - start_forward))
  end
  return moved
end

--- In the developers' city, taps a button of the Cameras window and waits out the blend it starts.
function choose_camera(button)
  tap("DevButton", 5)
  tap("DevCameras", 2)
  wait_for(function() return reachable(button) end, 2)
  tap(button)
  wait_for(function() return not get("CameraManager").InTransition end, 2)
end

--- The compass heading of the view, in degrees: 0 looks north (+z), 90 east (+x).
function view_yaw()
  local forward = get("ViewCamera").Forward
  return math.deg(math.atan(forward.x, forward.z))
end

--- Swipes the look pad (default "LookPad") until the view looks within 2 degrees of the heading `wanted`.
function turn_view_to(wanted, pad)
  for _ = 1, 40 do
    local off = (wanted - view_yaw() + 540) % 360 - 180
    if math.abs(off) < 2 then return end
    release(drag(pad or "LookPad", { math.max(-150, math.min(150, off * 3)), 0 }, 0.2))
    wait(0.1)
  end
  error("the view did not turn to " .. wanted)
end
