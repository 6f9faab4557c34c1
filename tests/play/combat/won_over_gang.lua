-- A gang that the hero has won over stands with him: its punks never turn on him, and when a red-gang thug lays into
-- him beside them, they go for the thug.

run({ scene = "Game", fresh = true, profile = VIOLET_GANG_WON_OVER }, function()
  wait(1)
  local hero = get("Player")
  local factions = get("FactionsManager")
  expect_equal(factions:RelationValue("Yakuza"), 10) -- as earned and saved, kept on entering the city
  to_the_open_square()
  local view = get("Camera").Object.Forward
  local ahead = vector(view.x, 0, view.z) / length(vector(view.x, 0, view.z))
  local side = vector(-ahead.z, 0, ahead.x)
  local pools = get("PoolManager")
  local punk = pools:GetFromPool("@templates/city/npc/violet_punk", hero.Position - ahead * 3 + side * 2 + vector(0, 0.1, 0), { 0, 0, 0, 1 })
  local thug = pools:GetFromPool("@templates/city/npc/red_thug", hero.Position + ahead * 9 + vector(0, 0.1, 0), { 0, 0, 0, 1 })
  thug:ChangeController("Smart") -- as a guard's respawn point leaves it
  local hurt = hero.Health.Current
  wait_for(function() return hero.Health.Current < hurt end, 15)
  print(string.format("the thug lands a blow at %.1f m", distance(thug, hero)))

  -- The punk heard it: he takes the thug on, not the hero, and lands his blows on him.
  wait_for(function() return punk.CurrentControllerType == "Smart" and punk.CurrentController.Target ~= nil end, 5)
  expect_equal(punk.CurrentController.Target, thug.StatusNpc)
  local status = thug.StatusNpc
  local health = status.Health.Current
  wait_for(function() return status.Health.Current < health or status.Dead end, 15)
  expect_equal(status.LastHitOwner, punk.StatusNpc)
  assert(punk.CurrentController.Target ~= hero, "a friend never goes for the hero")
  shot("combat_punks.png")

  -- The hero's own fists pass through a friend, and bring no star. The thug is taken off the street first, so that
  -- no blow of his lands on the friend stood before the hero.
  thug.Position = thug.Position + vector(0, 0, 400)
  choose_weapon(0)
  local friend = passer_by_under_crosshair(1, "templates/city/npc/violet_punk")
  local before = friend.Health.Current
  local finger = hold("Fire")
  wait(1.5)
  release(finger)
  expect_equal(friend.Health.Current, before)
  expect_equal(factions.WantedStars, 0)
end)
