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

-- Crime after crime, never 20 s apart: the police value stops at -10 and at most five police vehicles chase the hero.
-- A trip to the menu is an amnesty.
run(function()
  enter_city()
  settle_in_city()
  local factions = get("FactionsManager")
  local traffic = get("TrafficManager")
  local most = 0
  for second = 1, 60 do
    if second % 5 == 1 then
      for _ = 1, 3 do factions:CommitedACrime() end
    end
    for _ = 1, 2 do
      wait(0.5)
      most = math.max(most, traffic.currentCopsVehicleCount)
      assert(traffic.currentCopsVehicleCount <= 5, traffic.currentCopsVehicleCount .. " police vehicles")
    end
    assert(factions:PoliceValue() >= -10, "the police value goes no lower than -10")
  end
  expect_equal(factions:PoliceValue(), -10)
  expect_equal(factions.WantedStars, 5)
  print("police vehicles at most", most)
  assert(most >= 1, "the police come")
  shot("wanted_five_stars.png")
  leave_to_menu()
  enter_city()
  settle_in_city()
  expect_equal(get("FactionsManager"):PoliceValue(), 0)
  expect_equal(get("FactionsManager").WantedStars, 0)
end)
