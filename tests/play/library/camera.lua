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
