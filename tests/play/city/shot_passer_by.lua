-- The road of a crime: the hero shoots a passer-by, who falls as a ragdoll and leaves money; a wanted star lights and
-- a police car comes.

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 3000, QualityLevel = 9, MaxCountVehicles = 6 } }, function()
  wait(0.5)
  tap("ShopButton", 5)
  wait_for(function() return active("ShopScreen") end, 2)
  wait(0.6)
  tap("Pistol")
  tap("Buy")
  wait_for(function() return active("WeaponSlots") end, 2)
  tap("Sidearm")
  wait_for(function() return not active("WeaponSlots") end, 2)
  tap("Back")
  wait_for(function() return not active("ShopScreen") and reachable("WeaponPanel") end, 3)
  tap("WeaponPanel")
  wait_for(function() return active("WeaponChoice") end, 2)
  wait(0.3)
  tap("Slot2")
  wait_for(function() return not active("WeaponChoice") end, 2)

  -- Set-up: a passer-by stands in the hero's line of fire.
  local status, hero = passer_by_ahead(6)
  local factions = get("FactionsManager")
  expect_equal(factions.WantedStars, 0)

  local finger = hold("Fire")
  wait_for(function() return status.Dead end, 6)
  release(finger)
  frames(2)
  expect_equal(count("RagdollMark") >= 1, true)
  wait_for(function() return sees(" money") end, 5) -- the money it left has been taken
  wait_for(function() return factions.WantedStars >= 1 end, 2)
  wait(1)
  shot("shot_passer_by.png")

  local traffic = get("TrafficManager")
  wait_for(function() return traffic.currentCopsVehicleCount >= 1 end, 30)
  print("police cars", traffic.currentCopsVehicleCount, "stars", factions.WantedStars)
end)
