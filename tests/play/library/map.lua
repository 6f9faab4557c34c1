-- The full map, as a player works it.

--- The screen point that shows a place of the world on the full map, which is a square as wide as the screen.
function map_point(map, place)
  local w, h = 1280, 720
  local size = map.CameraSize
  local centre = map.Position
  return { w / 2 + w * (place.x - centre.x) / (2 * size), h / 2 + w * (place.z - centre.z) / (2 * size) }
end
