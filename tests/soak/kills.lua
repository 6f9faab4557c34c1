-- Kills at random moments of play with money for everything, so that buying, equipping and quests go on around them:
-- every next start reaches the city with what the store held when the game died.
-- `vigil-drive tests/soak/kills.lua [KILLS] [SEED]`

local kills, seed = ...
kills, seed = tonumber(kills or 200), tonumber(seed or 11)

local function snapshot()
  local values = {}
  for _, key in ipairs(saved_keys()) do values[key] = saved(key) end
  return values
end

-- Keys that a launch rewrites as it starts, whatever it found: counted and dated here, not lost.
local function rewritten_at_start(before, after)
  local changed = {}
  for key, value in pairs(before) do
    if after[key] ~= value then changed[key] = true end
  end
  return changed
end

-- A clean quit and start shows which keys every start rewrites.
run({ fresh = true, seed = seed, profile = rich_profile }, function()
  enter_city()
  random_play({ seed = seed, seconds = 20, sample = 60 })
  local before = snapshot()
  quit()
  return before
end)

local volatile = run(function(before)
  return rewritten_at_start(before, snapshot())
end)

local previous = run(function()
  enter_city()
  return snapshot()
end)

for round = 1, kills do
  previous = run({ seed = seed + round }, function(held)
    local now_held = snapshot()
    for key, value in pairs(held or {}) do
      if not volatile[key] then
        assert(now_held[key] ~= nil, ("kill %d lost the key %s"):format(round - 1, key))
        assert(now_held[key] == value, ("kill %d changed %s from %s to %s"):format(round - 1, key, value,
          now_held[key]))
      end
    end
    enter_city()
    math.randomseed(seed * 1000 + round)
    random_play({ seed = seed * 1000 + round, seconds = math.random(2, 40), sample = 600 })
    kill(snapshot())
  end)
end
