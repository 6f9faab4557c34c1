-- Where the crosshair points, for placing a target under it.

--- Where the camera's ray through the crosshair comes down to the height `y`.
function crosshair_at_height(y)
  local camera = get("ViewCamera")
  local lens = get("ViewCamera:MultiCamera")
  local point = get("CombatHud:TargetManager").CurrCrosshairPosition
  local half = math.tan(math.rad(lens.fieldOfView / 2))
  local sx, sy = (point.x - 640) / 360 * half, (point.y - 360) / 360 * half
  local f, r, u = camera.Forward, camera.Right, camera.Up
  local dir = vector(f.x + r.x * sx + u.x * sy, f.y + r.y * sx + u.y * sy, f.z + r.z * sx + u.z * sy)
  local t = (y - camera.Position.y) / dir.y
  return camera.Position + vector(dir.x * t, dir.y * t, dir.z * t)
end
