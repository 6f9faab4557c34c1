-- The metro: at the top of a station's stairs the get-in button shows; the hero goes down, chooses another station on
-- the map with the game paused, and comes up its stairs. Walking down the stairs starts a ride by itself.

local function map_point(map, place)
  local w, h = 1280, 720
  local size = map.CameraSize
  local centre = map.Position
  return { w / 2 + w * (place.x - centre.x) / (2 * size), h / 2 + w * (place.z - centre.z) / (2 * size) }
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  wait(0.5)
  local hero = get("Hero")
  local metro = get("MetroManager")
  local map = get("MiniMap")
  local first = get("Station1")
  local second = get("Station2:Metro")
  hero.Position = first.Position + vector(0, 0.1, 0.5)
  wait_for(function() return reachable("GetInMetroButton") end, 3)
  shot("metro_button.png")
  tap("GetInMetroButton")
  frames(2)
  assert(metro.InMetro, "the get-in button started no ride")
  assert(active("CutscenePanel"), "no cutscene going down")
  wait(1)
  shot("metro_going_down.png")
  wait_for(function() return active("MetroPanel") end, 10)
  wait(0.5)
  expect_equal(time_scale(), 0)
  assert(map.IsFullScreen, "the map is not open in the metro")
  shot("metro_panel.png")

  -- One tap chooses the station, the second rides there.
  local mark = get("Station2/Mark")
  tap(map_point(map, mark.Position))
  frames(3)
  expect_equal(metro.TerminusMetro, second)
  wait(0.6)
  shot("metro_chosen.png")
  tap(map_point(map, mark.Position))
  frames(2)
  assert(not active("MetroPanel"), "the ride did not start")
  assert(time_scale() > 0, "the game stayed paused")
  wait(1.5)
  shot("metro_coming_up.png")
  wait_for(function() return not metro.InMetro end, 16)
  print("came up at", hero.Position, "station", second.Position)
  assert(distance(hero.Position, second.Position) < 4, "the hero did not come up at the chosen station")
  assert(not map.IsFullScreen)
  assert(wait_for(function() return reachable("SmallMap") end, 2), "the HUD did not come back")
  shot("metro_arrived.png")
end)

-- Walking down the stairs starts the ride by itself; a walk past the top does not.
run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  wait(0.5)
  local hero = get("Hero")
  local metro = get("MetroManager")
  local station = get("Station3")
  hero.Position = station.Position + vector(0, 0.1, 2.2)
  hero.EulerAngles = vector(0, 0, 0)
  wait(1)
  assert(not metro.InMetro, "the top of the stairs started a ride")
  -- Push the stick towards the north, down the stairs, whichever way the camera looks.
  local forward = get("ViewCamera").Forward
  local across = math.sqrt(forward.x * forward.x + forward.z * forward.z)
  local stick = hold("MoveStick")
  drag(stick, { -80 * forward.x / across, 80 * forward.z / across }, 0.2)
  local started = wait_for(function() return metro.InMetro end, 8)
  release(stick)
  print("hero at", hero.Position, "station", station.Position)
  assert(started, "walking down the stairs started no ride")
  wait_for(function() return active("MetroPanel") end, 10)
  tap("ExitMetro", 2)
  wait_for(function() return not metro.InMetro end, 16)
  assert(distance(hero.Position, station.Position) < 4, "the hero did not come back up")
end)
