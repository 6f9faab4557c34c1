-- A statuette stands on a pavement of the old town: walking into it pays 2000 and counts one of three, in the
-- collection and in its achievement, in the city's list and the menu's. The pause saves the count, and in the next
-- launch that point stays empty.

--- Drags the open achievements list up until a row with `text` shows.
local function scroll_to(text)
  for _ = 1, 6 do
    if sees(text) then return end
    release(drag({ 640, 250 }, { 0, 300 }, 0.3))
    wait(0.4)
  end
  assert(sees(text), "no row " .. text)
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  local collections = get("CollectionPickUpsManager")
  expect_equal(collections.PointCount, 10)
  expect_equal(collections.TakenCount, 0)
  local point = get("Statuette Old Town")
  local statuette = wait_for(function() return point.ControlledObject end, 5)
  assert(statuette, "the statuette was not placed")
  -- The hero is put a few steps from it, and walks there.
  get("Hero").Position = point.Position + vector(-6, 0.1, 0)
  wait(1)
  local eye = get("ViewCamera")
  local to = point.Position - get("Hero").Position
  local turn = math.atan(to.x, to.z) - math.atan(eye.Forward.x, eye.Forward.z)
  local stick = drag(hold("MoveStick"), { math.sin(turn) * 80, math.cos(turn) * 80 }, 0.2)
  local taken = wait_for(function() return collections.TakenCount == 1 end, 12)
  release(stick)
  assert(taken, "walking into the statuette took nothing")
  expect_equal(collections.Statuettes, 1)
  assert(wait_for(function() return sees("You have collected 1 / 3 of statuettes") end, 2), "no feed line")
  shot("collections_taken.png")
  assert(not point.ControlledObject, "the statuette is still there")
  tap("PauseButton")
  wait(0.5)
  assert(saved("v1_3_Collections0"):find("true"), "the statuette's flag was not saved")
  assert(saved("v1_3_Collections1"):find("false"), "another flag was saved as taken")
  -- The statuettes' achievement counts the collection's progress.
  wait(1)
  open_achievements()
  scroll_to("TOOLBOX")
  assert(sees("1/3"), "the achievement shows one statuette of three")
  shot("collections_achievement.png")
end)

run(menu_launch(), function()
  -- The menu's copy shows the same progress.
  wait_for(function() return scene() == "Menu" end, 20)
  open_achievements()
  scroll_to("TOOLBOX")
  assert(sees("1/3"), "the menu's list shows one statuette of three")
end)

run({ scene = "Game" }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  wait(3)
  local collections = get("CollectionPickUpsManager")
  expect_equal(collections.TakenCount, 1)
  assert(not get("Statuette Old Town").ControlledObject, "a collected statuette came back")
  assert(get("Pistol Alley") ~= nil)
end)
