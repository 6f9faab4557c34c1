-- Crimes light the wanted stars, one for every two, and the police forget them after a quiet spell.
run({ scene = "Game" }, function()
  local factions = get("FactionsManager")
  expect_equal(factions.WantedStars, 0)
  for _ = 1, 5 do factions:CommitedACrime() end
  frames(2)
  expect_equal(factions.WantedStars, 2)
  local lit = 0
  for i = 1, 5 do
    local star = get("WantedStars/Star" .. i .. ":Image")
    if star.color[1] and star.color[1] > 0.9 then lit = lit + 1 end
  end
  expect_equal(lit, 2)
  shot("wanted_two_stars.png")
  wait(30)
  expect_equal(factions.WantedStars, 0)
end)

-- Kill after kill with a bought rifle, never 20 s apart: the police value stops at -10 and at most five police
-- vehicles chase the hero, robot cars counted apart. Five stars bring police tanks, whose shells kill a hero on foot
-- outright, as being run over can: as a player would, the hero wears bought armour, which takes any blow whole while
-- it lasts, with spares that go on as each wears out, and bought health kits for the bullets once they are gone.
-- Leaving through the pause menu and coming back is an amnesty.
run({ fresh = true, profile = { MoneyPlayerInfo = 20000, LvLPlayerInfo = 6, PerformanceDetected = true,
  QualityLevel = 9, MaxCountVehicles = 10 } }, function()
  enter_city()
  open_shop()
  buy_rifle(2)
  buy_armour(6)
  close_shop()
  if not get("BodyArmorManager").BarShown then tap("ArmorButton") end
  stock_health_kits(6)
  choose_weapon(3)
  local hero = get("Hero:Player")
  local factions = get("FactionsManager")
  local traffic = get("TrafficManager")
  local most, lowest = 0, 0
  local function watch()
    if hero.Health.Current < hero.Health.Max * 0.5 and reachable("HealthKitButton") then tap("HealthKitButton") end
    most = math.max(most, traffic.currentCopsVehicleCount)
    assert(traffic.currentCopsVehicleCount <= 5, traffic.currentCopsVehicleCount .. " police vehicles")
    lowest = math.min(lowest, factions:PoliceValue())
    assert(lowest >= -10, "the police value fell to " .. lowest)
  end
  for kill = 1, 7 do
    local started = game_time()
    -- As a player does, he keeps the crosshair on his victim and fires again once back on his feet; one who runs
    -- off out of sight he lets go, and turns on the next passer-by ahead.
    local victim, finger, chosen, aimed
    wait_for(function()
      watch()
      if victim and victim.Dead then return true end
      if not victim or game_time() > chosen + 4 then
        if finger then release(finger) end
        victim = passer_by_ahead(6)
        chosen, aimed = game_time(), game_time()
        finger = reachable("Fire") and hold("Fire")
      elseif game_time() > aimed + 1 then
        if finger then release(finger) end
        aim_at(victim.Object, 1.3)
        finger = reachable("Fire") and hold("Fire")
        aimed = game_time()
      end
      return victim.Dead
    end, 16)
    if finger then release(finger) end
    -- A kill every five seconds, so that the police never cool down between two of them.
    wait_for(function()
      watch()
      return kill == 7 or game_time() > started + 5
    end, 10)
  end
  print(("after 7 kills the police value is %.1f, with at most %d police vehicles"):format(factions:PoliceValue(), most))
  expect_equal(factions:PoliceValue(), -10)
  expect_equal(factions.WantedStars, 5)
  assert(most >= 2, "the police come, more of them with more stars")
  for i = 1, 5 do
    assert(get("WantedStars/Star" .. i .. ":Image").color[1] > 0.9, "star " .. i .. " is lit")
  end
  shot("wanted_five_stars.png")
  leave_to_menu()
  enter_city()
  expect_equal(get("FactionsManager"):PoliceValue(), 0)
  expect_equal(get("FactionsManager").WantedStars, 0)
end)
