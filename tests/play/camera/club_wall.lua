-- The hero stands with his back to the night club's thin wall. Held at its minimum distance the camera would stand
-- outside the room and see only the wall's far side, so it comes in to wait just in front of the wall.

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  local hero = get("Hero")
  local locations = get("LocationsManager")
  local door = get("NightClubDoor/Door")
  hero.Position = door.Position + vector(0, -1.1, 0)
  assert(wait_for(function() return is_loaded("night_club") end, 8), "the room was not loaded")
  wait_for(function() return locations.PlayerIsInLocation and not locations.Busy end, 8)
  wait(1)
  local wall = get("WallEast")
  local face = wall.Position.x - 0.2 -- the wall is 0.4 thick
  hero.Position = vector(face - 0.35, hero.Position.y, wall.Position.z + 3)
  wait(1)
  turn_view_to(-90, "CharacterIndoor/LookPad")
  release(drag("CharacterIndoor/MoveStick", { 0, 30 }, 0.1))
  wait(2)
  local camera = get("ViewCamera")
  print(string.format("the camera %.2f in front of the wall, %.2f behind the look point", face - camera.Position.x,
    get("CameraManager").currMode.TargetDistance))
  expect_near(camera.Position.x, face - 0.1, 0.05)
  expect_near(camera.nearClipPlane, 0.07)
  shot("club_wall.png")
end)
