-- The developers' city's cursor lock: F10 frees the pointer and the mouse leaves the game's view alone, F9 captures
-- it and the mouse turns the view; the Heroes window's button captures and frees it too.

local function yaw()
  local f = get("ViewCamera").Forward
  return math.deg(math.atan(f.x, f.z))
end

local function turned_by_the_mouse()
  local before = yaw()
  for _ = 1, 10 do
    move_mouse({ 15, 0 })
    frames(1)
  end
  frames(10)
  return math.abs(yaw() - before)
end

local function heroes_button(button)
  tap("DevButton", 5)
  tap("DevCameras", 2)
  tap("DevHeroes", 2)
  tap(button, 2)
  frames(2)
end

run({ scene = "Development", fresh = true, development = true }, function()
  settle_in_development_city()
  local lock = get("CameraInput:CursorLocking")
  key("F10")
  frames(2)
  assert(not lock.IsLocked, "F10 frees the pointer")
  assert(turned_by_the_mouse() < 0.5, "a free pointer leaves the view alone")

  key("F9")
  frames(2)
  assert(lock.IsLocked, "F9 captures it")
  local turn = turned_by_the_mouse()
  assert(turn > 2, "and the mouse turns the view, " .. turn .. " degrees")
  key("F10")
  frames(2)
  assert(not lock.IsLocked, "F10 frees it again")

  heroes_button("DevCursorLock")
  assert(lock.IsLocked, "the window's button captures it")
  heroes_button("DevCursorLock")
  assert(not lock.IsLocked, "and frees it again")
end)
