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

--- Sets a clerk (or one of `template`) down `distance` units ahead of the hero, where the crosshair's ray passes at
--- chest height, and returns his status once he stands there.
function passer_by_under_crosshair(distance, template)
  local hero = get("Hero:Player")
  local at = crosshair_at_height(hero.Position.y + 1.3)
  local away = vector(at.x - hero.Position.x, 0, at.z - hero.Position.z)
  local length = math.sqrt(away.x * away.x + away.z * away.z)
  local feet = hero.Position + vector(away.x / length * distance, 0, away.z / length * distance)
  local status = spawn(template or "templates/city/npc/clerk", feet, vector(0, -90, 0)):find("HumanoidStatusNPC")
  frames(3)
  return status
end
