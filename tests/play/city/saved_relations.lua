-- A gang's relation earned from a quest survives a restart of the game, but the police and their friends always start
-- the city at 0; a new game starts from the authored relations again.

local function saved_relations()
  local saved = {}
  for i = 0, profile("PlayerRelationsFactionsLength") - 1 do
    saved[profile("PlayerRelationsFactions" .. i)] = profile("PlayerRelationsValues" .. i)
  end
  return saved
end

-- Word on the Street, played to its end: the hero takes three phones from the red crews on the docks, and the quest
-- pays its relation reward, a worse standing with the red gang.
run({ fresh = true, profile = { MoneyPlayerInfo = 20000, LvLPlayerInfo = 6 } }, function()
  enter_city()
  open_shop()
  buy_rifle(1)
  close_shop()
  choose_weapon(3)
  local factions = get("FactionsManager")
  expect_equal(factions:RelationValue("Gangster"), -10)
  local manager = quests()
  local ring = quest_start("WordOnTheStreet")
  local hero = get("Hero")
  hero.Position = ring.Position + vector(0, 0.2, -5) -- set-up: the hero is brought to the garage
  wait(0.5)
  walk_until(ring.Position, function() return manager.ActiveQwestCount == 1 end, 30)
  close_advert()
  read_dialogs()
  local docks = quest_target()
  hero.Position = docks + vector(-6, 0.2, 0) -- and on to the docks
  wait(0.5)
  walk_until(docks, function() return manager.MarkedTaskIndex == 1 end, 30)
  read_dialogs()
  for _ = 1, 3 do
    -- Set-up: a red crew member steps up before the hero, who shoots him down.
    local thug = passer_by_under_crosshair(6, "templates/city/npc/red_thug")
    local finger = hold("Fire")
    wait_for(function() return thug.Dead end, 8)
    release(finger)
    local phone = wait_for(function()
      for _, pickup in ipairs(find_all("QuestPickUp")) do
        if active(pickup) then return pickup end
      end
    end, 3)
    walk_until(function() return phone.Position end, function() return not active(phone) end, 20)
  end
  wait_for(function()
    if reachable("QuestComplete/View/Card/Buttons/Ok") then tap("QuestComplete/View/Card/Buttons/Ok") end
    read_dialogs()
    close_advert(0.1)
    return sees("'Word on the Street' complete!")
  end, 20)
  shot("saved_relations_reward.png")
  expect_equal(factions:RelationValue("Gangster"), -14)
  local saved = saved_relations()
  expect_equal(saved[2], -14.0) -- the gang, as earned
  assert(saved[4] == nil and saved[7] == nil, "neither the police nor the civilians are saved")
end)

run(function()
  enter_city()
  local factions = get("FactionsManager")
  expect_equal(factions:RelationValue("Gangster"), -14)
  expect_equal(factions:PoliceValue(), 0)
  leave_to_menu()
  wait_for(function() return reachable("NewGame") end, 30)
  tap("NewGame")
  tap("Yes", 2)
  wait_for(function() return scene() == "Game" end, 20)
  enter_city()
  expect_equal(get("FactionsManager"):RelationValue("Gangster"), -10)
end)
