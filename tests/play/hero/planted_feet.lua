-- The hero's planted feet keep still on the ground while root motion carries him, walking, running and sprinting:
-- a foot that stands on its heel and then on its ball slides less than 5 cm over the ground in one step.

local near_ground = 0.01 -- a heel or ball this close to the lowest it comes is on the ground

--- The farthest that a foot moves over the ground in one stance, over `seconds` of play at the present gait, and
--- the longest stance in frames.
local function largest_slide(seconds)
  local feet = {}
  for _, side in ipairs({ "L", "R" }) do
    table.insert(feet, { bones = { get("Hero/foot." .. side), get("Hero/toe." .. side) }, paths = { {}, {} } })
  end
  for _ = 1, math.floor(seconds * 60) do
    frames(1)
    for _, foot in ipairs(feet) do
      for k, bone in ipairs(foot.bones) do table.insert(foot.paths[k], bone.Position) end
    end
  end
  local worst, longest = 0, 0
  for _, foot in ipairs(feet) do
    local floors = {}
    for k, path in ipairs(foot.paths) do
      floors[k] = math.huge
      for _, p in ipairs(path) do floors[k] = math.min(floors[k], p.y) end
    end
    -- Each frame the heel bears the foot if it is down, else the ball if that is; the step ends when neither is.
    local slide, down = 0, 0
    for i = 2, #foot.paths[1] do
      local moved
      for k, path in ipairs(foot.paths) do
        local a, b = path[i - 1], path[i]
        if not moved and a.y < floors[k] + near_ground and b.y < floors[k] + near_ground then
          moved = math.sqrt((b.x - a.x) ^ 2 + (b.z - a.z) ^ 2)
        end
      end
      if moved then
        slide, down = slide + moved, down + 1
        worst, longest = math.max(worst, slide), math.max(longest, down)
      else
        slide, down = 0, 0
      end
    end
  end
  return worst, longest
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
    local slide, stance = largest_slide(2)
    local speed = distance(player.Position, from) / 2
    print(gait.name, string.format("%.1f m/s, a planted foot slides at most %.3f m in a stance of up to %d frames",
      speed, slide, stance))
    assert(speed > gait.speed, gait.name .. " is too slow to tell")
    -- A stance of a few frames at least, or there was nothing to measure.
    assert(stance >= 5, "no foot stands on the ground in the " .. gait.name)
    assert(slide < 0.05, "a planted foot slides in the " .. gait.name)
    if sprint then release(sprint) end
    release(stick)
    wait(0.5)
  end
end)
