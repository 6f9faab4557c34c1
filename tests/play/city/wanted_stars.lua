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
