-- The random player for a long run: `vigil-drive tests/soak/random_play.lua SEED SECONDS`. Plays SECONDS of the
-- simulated clock from a fresh profile that owns every item and has money for more, and fails if it crashes, logs an error, loses the
-- hero under the world, meets a pause it cannot leave, or if objects or memory climb instead of levelling off.

local seed, seconds = ...
seed, seconds = tonumber(seed or 1), tonumber(seconds or 600)

local items = run({ fresh = true, profile = rich_profile }, function()
  enter_city()
  return all_item_ids()
end)

run({ fresh = true, seed = seed, profile = owning_profile(items) }, function()
  enter_city()
  local samples = random_play({ seed = seed, seconds = seconds, sample = 60 })
  check_sound_state("at the end")
  -- The first samples fill the pools; after them the run must hold steady.
  local settled = {}
  for i = math.min(4, #samples // 4) + 1, #samples do settled[#settled + 1] = samples[i] end
  expect_levels_off(settled, "objects", 0.25, 500)
  expect_levels_off(settled, "memory_mib", 0.10, 24)
  print(("soak seed %d: %.0f s played, %d samples"):format(seed, seconds, #samples))
end)
