-- A gang's relation earned from a quest survives a restart of the game, but the police and their friends always start
-- the city at 0; a new game starts from the authored relations again.

run({ fresh = true }, function()
  enter_city()
  settle_in_city()
  local factions = get("FactionsManager")
  expect_equal(factions:RelationValue("Gangster"), -10)
  -- Set-up: a quest's reward, as it is paid: the change, then the save.
  factions:ChangeRelation("Gangster", 4)
  factions:CommitedACrime()
  factions:SavePlayerRelations()
  expect_equal(factions:PoliceValue(), -1)
  local saved_factions = {}
  for i = 0, profile("PlayerRelationsFactionsLength") - 1 do
    saved_factions[profile("PlayerRelationsFactions" .. i)] = profile("PlayerRelationsValues" .. i)
  end
  expect_equal(saved_factions[2], -6.0) -- the gang, as earned
  assert(saved_factions[4] == nil and saved_factions[7] == nil, "neither the police nor the civilians are saved")
end)

run(function()
  enter_city()
  settle_in_city()
  local factions = get("FactionsManager")
  expect_equal(factions:RelationValue("Gangster"), -6)
  expect_equal(factions:PoliceValue(), 0)
  leave_to_menu()
  wait_for(function() return reachable("NewGame") end, 30)
  tap("NewGame")
  tap("Yes", 2)
  wait_for(function() return scene() == "Game" end, 20)
  enter_city()
  settle_in_city()
  expect_equal(get("FactionsManager"):RelationValue("Gangster"), -10)
end)
