-- The night club: the hero walks through its door, touching it again while the screen darkens, and finds himself in
-- the room below with the indoor controls, the traffic stopped and visitors arriving to stroll between the points.
-- He walks out again into the street, where the traffic comes back and no visitor remains.

--- Pushes the stick towards a place of the world, whichever way the camera looks, and returns the finger.
local function walk_towards(place)
  local hero, eye = get("Hero"), get("ViewCamera")
  local to = place - hero.Position
  local turn = math.atan(to.x, to.z) - math.atan(eye.Forward.x, eye.Forward.z)
  return drag(hold("MoveStick"), { math.sin(turn) * 80, math.cos(turn) * 80 }, 0.2)
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  start_analytics()
  local hero = get("Hero")
  local locations = get("LocationsManager")
  local traffic = get("TrafficManager")
  local door = get("NightClubDoor/Door")
  hero.Position = get("NightClubDoor/ExitPoint").Position + vector(0, 0.1, 0)
  wait(1)
  shot("club_door.png")

  local finger = walk_towards(door.Position)
  assert(wait_for(function() return locations.Busy end, 6), "the door did not open")
  release(finger)
  -- Out of the door and into it again while the screen is dark: one room only.
  hero.Position = get("NightClubDoor/ExitPoint").Position + vector(0, 0.1, 0)
  frames(3)
  hero.Position = door.Position + vector(0, -1.1, 0)
  frames(3)
  assert(wait_for(function() return is_loaded("night_club") end, 8), "the room was not loaded")
  frames(2)
  local club = get("StripClub")
  local early = club.VisitorCount
  wait_for(function() return locations.PlayerIsInLocation and not locations.Busy end, 8)
  expect_equal(#find_all("StripClub"), 1)
  expect_equal(sent("U_StripClub_Enter"), 1)
  assert(not traffic.SpawnEnabled, "traffic still spawns inside")
  assert(reachable("CharacterIndoor/MoveStick") or active("CharacterIndoor"), "no indoor controls")
  -- A visitor each half second, up to the three spawn points.
  wait(2)
  print("visitors", early, club.VisitorCount)
  assert(early < 3, "visitors did not come one by one")
  expect_equal(club.VisitorCount, 3)
  local visitor = get("VisitorHumonoidController")
  assert(visitor.HasDestination or visitor.Watching, "a visitor has nowhere to go")
  wait(3)
  shot("club_inside.png")
  -- Indoors the street's HUD is put away, but the game still pauses from its own button.
  tap("CharacterIndoor/IndoorPause")
  assert(wait_for(function() return active("PausePanel") and time_scale() == 0 end, 2), "the club cannot be paused")
  shot("club_paused.png")
  tap("PausePanel/Buttons/Resume")
  assert(wait_for(function() return time_scale() > 0 and reachable("CharacterIndoor/MoveStick") end, 3), "no way back")
  shot("club_resumed.png")

  local exit = get("NightClub/Exit")
  finger = walk_towards(exit.Position)
  assert(wait_for(function() return locations.Busy end, 10), "the way out did not open")
  release(finger)
  wait_for(function() return not locations.PlayerIsInLocation and not locations.Busy end, 8)
  frames(3)
  assert(not is_loaded("night_club"), "the room stayed")
  expect_equal(sent("U_StripClub_Exit"), 1)
  assert(distance(hero.Position, get("NightClubDoor/ExitPoint").Position) < 1.5, "the hero is not at the door")
  assert(traffic.SpawnEnabled, "traffic stays off")
  for _, visitor_left in ipairs(find_all("VisitorHumonoidController")) do
    assert(not active(visitor_left), "a visitor stayed behind")
  end
  assert(wait_for(function() return reachable("SmallMap") end, 2), "the street's HUD did not come back")
  shot("club_out.png")
end)

-- Dying in the club: the hero comes back at a hospital in the street, and the club has been left behind with him.
run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  local hero = get("Hero:Player")
  local locations = get("LocationsManager")
  local traffic = get("TrafficManager")
  get("Hero").Position = get("NightClubDoor/Door").Position + vector(0, -1.1, 0)
  wait_for(function() return locations.PlayerIsInLocation and not locations.Busy end, 8)
  hero:OnHit("Bullet", 10000)
  assert(wait_for(function() return not hero.Dead end, 30), "the hero was not brought back")
  frames(3)
  assert(not locations.PlayerIsInLocation, "still counted inside")
  assert(not is_loaded("night_club"), "the club stayed loaded")
  assert(traffic.SpawnEnabled, "the traffic stays off")
  assert(get("Hero").Position.y > -5, "the hero came back under the street")
end)
