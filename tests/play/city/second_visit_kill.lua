-- After a trip to the menu and back, a passer-by who dies still draws his pickups from the hero's stats: the stats
-- of the city that was left are gone, and none of them is read.

run({ fresh = true, profile = { PerformanceDetected = true } }, function()
  enter_city()
  leave_to_menu()
  enter_city()
  back_to_play(30)
  local status = passer_by_ahead(6)
  status:OnHit("Bullet", 1000)
  wait_for(function() return status.Dead end, 2)
  wait(3)
  check_sound_state("after the passer-by fell")
end)
