-- Keys and mouse alone, where touch has its own gestures: M opens the full map, holding the left button marks a place
-- for the GPS and holding it again on the mark takes it away, Esc closes the map; Z switches auto-aim off and on.

local function mouse_to(point)
  local at = mouse_position()
  move_mouse({ point[1] - at[1], point[2] - at[2] })
end

local function hold_left()
  key_down("MouseLeft")
  wait(0.5)
  key_up("MouseLeft")
  frames(2)
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  local gps = get("GPS")
  wait_for(function() return gps.Inited end, 15)
  local hero = get("Hero")
  local map = get("MiniMap")

  key("M")
  wait_for(function() return active("MapSurface") end, 3)
  wait(0.3)
  local goal = vector(hero.Position.x + 260, 0, hero.Position.z + 120)
  mouse_to(map_point(map, goal))
  hold_left()
  assert(active("UserMark"), "holding the left button placed no mark")
  assert(gps.UserLineEnabled, "the mark is not the GPS goal")
  mouse_to(map_point(map, get("UserMark").Position))
  hold_left()
  assert(not active("UserMark"), "holding the left button on the mark left it there")
  key("Escape")
  wait_for(function() return reachable("SmallMap") end, 3)

  local toggle = get("AutoAim:Toggle")
  expect_equal(toggle.on, true)
  key("Z")
  frames(2)
  expect_equal(toggle.on, false)
  key("Z")
  frames(2)
  expect_equal(toggle.on, true)
end)
