-- Shared steps with the people of the city.

--- Sets a clerk down `distance` units ahead of the camera, at the hero's feet, facing across the view, and returns
--- his status once he stands there.
function passer_by_ahead(distance)
  local hero = get("Hero:Player")
  local eye = get("Camera").Object
  local ahead = eye.Position + eye.Forward * (distance or 6)
  local clerk = spawn("templates/city/npc/clerk", vector(ahead.x, hero.Position.y, ahead.z), vector(0, -90, 0))
  local status = clerk:find("HumanoidStatusNPC") or get("Clerk:HumanoidStatusNPC")
  frames(3)
  return status, hero
end
