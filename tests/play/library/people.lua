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

--- A profile in which the hero has won the violet gang over: its relation as a quest's reward leaves it, saved.
VIOLET_GANG_WON_OVER = { PlayerRelationsFactionsLength = 1, PlayerRelationsFactions0 = 3, PlayerRelationsValuesLength = 1,
  PlayerRelationsValues0 = 10.0 }

--- Sets the violet gang at war with the hero and one of its gunmen `distance` ahead of `vehicle`, fighting. Returns
--- him and his controller.
function violet_gunman_before(vehicle, distance)
  local factions = get("FactionsManager")
  factions:ChangeRelation("Yakuza", -10 - factions:RelationValue("Yakuza"))
  local gunman = get("PoolManager"):GetFromPool("@templates/city/npc/violet_punk",
    vehicle.Position + vehicle.Forward * distance + vector(0, 0.1, 0), { 0, 0, 0, 1 })
  gunman:ChangeController("Smart")
  return gunman, gunman.CurrentController
end

--- Takes a passer-by of `template` from the city's pool and stands him a step ahead of the hero, under the crosshair:
--- facing the way the hero looks, his back to him, with `back_turned`. Returns him, his status and the hero.
function person_within_reach(template, back_turned)
  local hero = get("Hero:Player")
  local at = crosshair_at_height(hero.Position.y + 1.3)
  local away = vector(at.x - hero.Position.x, 0, at.z - hero.Position.z)
  away = away * (1 / math.sqrt(away.x * away.x + away.z * away.z))
  -- With the view tilted up, the crosshair's ray never comes down to chest height ahead: the line meets it behind.
  local look = get("ViewCamera").Forward
  if away.x * look.x + away.z * look.z < 0 then away = away * -1 end
  local yaw = back_turned and math.atan(away.x, away.z) or 0
  local npc = get("PoolManager"):GetFromPool("@templates/city/npc/" .. template, hero.Position + away,
    { 0, math.sin(yaw / 2), 0, math.cos(yaw / 2) })
  frames(3)
  return npc, npc.Object:find("HumanoidStatusNPC"), hero
end

--- Sends away everyone within 200 units of `around`, so that nobody but what is under test hurts the hero.
function send_people_away(around)
  for _, person in ipairs(find_all("BaseNPC")) do
    if distance(person, around) < 200 then destroy(person.Object) end
  end
end
