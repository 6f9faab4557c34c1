-- Three minutes of the random player, with money for everything: no crash, no logged error, nothing under the world,
-- no pause that cannot be left, and play reached again at the end. `./test soak` plays the same for hours.

run({ fresh = true, seed = 7, profile = rich_profile }, function()
  enter_city()
  local samples = random_play({ seed = 7, seconds = 180, sample = 30 })
  check_sound_state("at the end")
  assert(#samples >= 5, "the run took its samples")
end)
