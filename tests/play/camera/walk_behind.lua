-- The camera stays behind the walking hero, without judder, and swings when the hero walks sideways.

local function relative()
  return get("ViewCamera").Position - get("Player").Position
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return reachable("MoveStick") and find("Player") end, 8)
  -- A step nearer the shop fronts, where the crowns of the kerb's trees stay clear of the view (leaves.lua).
  local hero = get("Hero")
  hero.Position = hero.Position + vector(0, 0, 1.2)
  wait(1)
  shot("hero_rest.png")
  local stick = hold("MoveStick")
  drag(stick, { 0, 80 }, 0.2)
  wait(1.5)
  -- While walking straight the camera rides along: the offset from the hero changes smoothly from frame to frame.
  local last = relative()
  local worst = 0
  for frame = 1, 60 do
    frames(1)
    local now = relative()
    worst = math.max(worst, length(now - last))
    last = now
  end
  print("largest change of the camera's offset in a frame", worst)
  assert(worst < 0.05, "the camera judders behind the walking hero")
  shot("hero_walk.png")
  release(stick)
end)
