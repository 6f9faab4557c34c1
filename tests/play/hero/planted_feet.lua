-- The hero's planted feet keep still on the ground while root motion carries him, walking, running and sprinting:
-- each foot, while it stands flat, slides less than 5 cm a step.

--- The farthest that either foot moves over the ground in one stance, over `seconds` of play at the present gait.
local function largest_slide(seconds)
  local worst = 0
  local feet = { get("Hero/foot.L"), get("Hero/foot.R") }
  local paths = { {}, {} }
  for _ = 1, math.floor(seconds * 60) do
    frames(1)
    for k, foot in ipairs(feet) do table.insert(paths[k], foot.Position) end
  end
  for _, path in ipairs(paths) do
    -- A foot stands flat while its ankle is within 3 mm of the lowest it comes; a swinging one is higher.
    local floor = math.huge
    for _, p in ipairs(path) do floor = math.min(floor, p.y) end
    local slide = 0
    for i = 2, #path do
      local a, b = path[i - 1], path[i]
      if a.y < floor + 0.003 and b.y < floor + 0.003 then
        slide = slide + math.sqrt((b.x - a.x) ^ 2 + (b.z - a.z) ^ 2)
        worst = math.max(worst, slide)
      else
        slide = 0
      end
    end
  end
  return worst
end

local gaits = {
  { name = "walk", stick = 50, speed = 2 },
  { name = "run", stick = 90, speed = 4.5 },
  { name = "sprint", stick = 90, sprint = true, speed = 8.5 },
}

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return reachable("MoveStick") and find("Player") end, 8)
  local player = get("Player")
  for _, gait in ipairs(gaits) do
    -- Along the boulevard's near lane, clear of the kerb.
    get("Hero").Position = vector(-150, 0, 4)
    wait(1)
    local stick = hold("MoveStick")
    drag(stick, { 0, gait.stick }, 0.2)
    local sprint = gait.sprint and hold("Sprint")
    wait(1.5)
    local from = player.Position
    local slide = largest_slide(2)
    local speed = distance(player.Position, from) / 2
    print(gait.name, string.format("%.1f m/s, a planted foot slides at most %.3f m a step", speed, slide))
    assert(speed > gait.speed, gait.name .. " is too slow to tell")
    assert(slide < 0.05, "a planted foot slides in the " .. gait.name)
    if sprint then release(sprint) end
    release(stick)
    wait(0.5)
  end
end)
