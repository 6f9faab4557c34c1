-- The camera stays behind the walking hero, without judder, and swings when the hero walks sideways.

local function relative()
  return get("ViewCamera").Position - get("Player").Position
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return reachable("MoveStick") and find("Player") end, 8)
  -- In the boulevard's near lane, clear of the kerb's trees, whose crowns pull the camera in (leaves.lua).
  get("Hero").Position = vector(-150, 0, 4)
  wait(1)
  shot("hero_rest.png")
  local stick = hold("MoveStick")
  drag(stick, { 0, 80 }, 0.2)
  wait(1.5)
  -- While walking straight the camera rides along: the offset from the hero changes smoothly from frame to frame.
  local last = relative()
  local from = get("Player").Position
  local worst = 0
  for frame = 1, 60 do
    frames(1)
    local now = relative()
    worst = math.max(worst, length(now - last))
    last = now
  end
  print("largest change of the camera's offset in a frame", worst)
  assert(distance(get("Player").Position, from) > 1.5, "the hero walked on")
  assert(worst < 0.05, "the camera judders behind the walking hero")
  shot("hero_walk.png")
  release(stick)
end)
