-- Twenty trips between the menu and the city by touch: what each arrival holds levels off, in objects and memory.

local trips = tonumber((...) or 20)

run({ fresh = true, profile = rich_profile }, function()
  enter_city()
  local samples = {}
  for trip = 1, trips do
    back_to_play(60)
    wait(5)
    local s = stats()
    samples[#samples + 1] = s
    print(("trip %d: %d objects, %.0f MiB"):format(trip, s.objects, s.memory_mib))
    leave_to_menu()
    wait(1)
    enter_city()
  end
  expect_levels_off(samples, "objects", 0.05, 200)
  expect_levels_off(samples, "memory_mib", 0.05, 16)
end)
