-- The full map, as a player works it.

--- The screen point that shows a place of the world on the full map, which is a square as wide as the screen.
function map_point(map, place)
  local w, h = 1280, 720
  local size = map.CameraSize
  local centre = map.Position
  return { w / 2 + w * (place.x - centre.x) / (2 * size), h / 2 + w * (place.z - centre.z) / (2 * size) }
end

--- Opens the full map from the small one and waits for it to settle.
function open_full_map()
  tap("SmallMap")
  wait_for(function() return active("MapSurface") end, 3)
  wait(0.3)
end

--- Closes the full map and waits for the small one to take touches again.
function close_full_map()
  tap("CloseMap")
  wait_for(function() return reachable("SmallMap") end, 3)
end
