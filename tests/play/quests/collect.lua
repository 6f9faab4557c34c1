-- Collecting from a faction, and dying: on the docks only the red crews drop the captain's phones; each phone taken
-- counts, and a death sends the quest back to its previous task, which counts from 0 again.

local function nearest(faction, around)
  local best
  for _, npc in ipairs(find_all("HumanoidStatusNPC")) do
    if active(npc) and not npc.Dead and (faction == nil or npc.Faction == faction) and
      (faction ~= nil or npc.Faction ~= "Gangster") then
      if not best or distance(npc, around) < distance(best, around) then best = npc end
    end
  end
  return best
end

run({ fresh = true, profile = { MoneyPlayerInfo = 3000 } }, function()
  enter_city()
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
  expect_equal(manager.MarkedTaskStatus, "Take three phones from the red crews\nItem collected 0/3")

  -- Set-up: a red crew member and a passer-by stand near the hero.
  local pool = get("PoolManager")
  pool:GetFromPool("@templates/city/npc/red_thug", hero.Position + vector(5, 0, 4), { 0, 0, 0, 1 })
  pool:GetFromPool("@templates/city/npc/clerk", hero.Position + vector(-5, 0, 4), { 0, 0, 0, 1 })
  wait(0.5)
  local thug = wait_for(function() return nearest("Gangster", hero) end, 5)
  local passer = nearest(nil, hero)
  if passer then
    passer:Die()
    frames(3)
    expect_equal(count("QuestPickUp"), 0)
  end
  local fell = thug.Position
  thug:Die() -- set-up: a red crew member falls
  local phone = wait_for(function() return find("QuestPhone(Clone)") end, 3)
  assert(phone and distance(phone, fell) < 2.5, "a phone drops where the thug fell")
  hero.Position = phone.Position + vector(-4, 0.2, 0)
  wait(0.5)
  walk_until(function() return phone.Position end, function() return not active(phone) end, 20)
  expect_equal(manager.MarkedTaskStatus, "Take three phones from the red crews\nItem collected 1/3")
  shot("quests_collected_phone.png")

  get("Hero:Player"):Die() -- set-up: the hero falls
  wait_for(function()
    if reachable("No") then tap("No") end -- the hospital's advert offer
    return manager.MarkedTaskIndex == 0
  end, 40)
  expect_equal(manager.MarkedQwestName, "WordOnTheStreet")
  wait_for(function() return time_scale() > 0 and not active("Waiting/Panel") end, 10)

  -- Back at the docks the phones are counted from none again.
  hero.Position = quest_target() + vector(-6, 0.2, 0) -- set-up: the hero is brought back from the hospital
  wait(0.5)
  walk_until(quest_target, function() return manager.MarkedTaskIndex == 1 end, 30)
  read_dialogs()
  expect_equal(manager.MarkedTaskStatus, "Take three phones from the red crews\nItem collected 0/3")
end)
