-- Word on the Street, collecting from a faction, by touch: on the docks only the red crews drop the captain's phones;
-- each phone taken counts, a death sends the quest back to its previous task, which counts from 0 again, and the
-- third phone ends it with a better name among the police and a worse one among the crews, and no pop-up.

--- Runs along the streets from where the hero stands to the docks, until the phones are asked for: from the city
--- by the street north of the container yard and round its corner into the harbour road.
local function to_the_docks(manager)
  if get("Hero:Player").Position.x < 250 then run_along_streets(vector(300, 0.15, -100)) end
  run_along_streets(quest_target(), function() return manager.MarkedTaskIndex == 1 end, 150)
  read_dialogs()
end

run({ fresh = true, saves = NO_SALES, profile = { MoneyPlayerInfo = 20000, LvLPlayerInfo = 6 } }, function()
  enter_city()
  take_up_rifle(2)
  stock_health_kits(4)
  local manager = quests()
  local factions = get("FactionsManager")
  local police, crews = factions:RelationValue("Police"), factions:RelationValue("Gangster")
  begin_at_ring("WordOnTheStreet")
  to_the_docks(manager)
  expect_equal(manager.MarkedTaskStatus, "Take three phones from the red crews\nItem collected 0/3")

  -- A passer-by shot on the docks drops nothing; a red crew member drops a phone.
  release(drag("LookPad", { 160, 0 }, 0.3))
  frames(10)
  shoot_down("templates/city/npc/clerk")
  expect_equal(count("QuestPickUp"), 0)
  pick_up_near(shoot_down("templates/city/npc/red_thug"))
  expect_equal(manager.MarkedTaskStatus, "Take three phones from the red crews\nItem collected 1/3")
  shot("quests_collected_phone.png")

  -- He makes for the sea to swim out until he drowns, every offer of help declined, unless the crews get him first.
  local hero = get("Hero:Player")
  local sea = vector(470, 0, get("Hero").Position.z)
  walk_until(sea, function() return hero.IsSwiming or hero.Dead end, 240)
  if not hero.Dead then
    local stick = hold("MoveStick")
    wait_for(function()
      if reachable("No") then tap("No") end -- the breath and the hospital's advert offers
      return hero.Dead
    end, 400)
    release(stick)
  end
  wait_for(function()
    if reachable("No") then tap("No") end
    return manager.MarkedTaskIndex == 0
  end, 40)
  expect_equal(manager.MarkedQwestName, "WordOnTheStreet")
  wait_for(function() return time_scale() > 0 and not active("Waiting/Panel") and reachable("MoveStick") end, 15)

  -- Back at the docks the phones are counted from none again, and three end the quest. The crews fight back in
  -- numbers, so the hero stocks up on kits again first.
  stock_health_kits(4)
  choose_weapon(3) -- a hero who drowned comes back with bare hands
  to_the_docks(manager)
  expect_equal(manager.MarkedTaskStatus, "Take three phones from the red crews\nItem collected 0/3")
  -- The crews come to their friend's help, and a phone dropped by one of them counts as well.
  for _ = 1, 6 do
    if manager.ActiveQwestCount == 0 then break end
    read_dialogs()
    print(manager.MarkedTaskStatus)
    pick_up_near(shoot_down("templates/city/npc/red_thug"))
  end
  wait_for(function() return manager.ActiveQwestCount == 0 end, 3)
  read_dialogs()
  close_advert()
  -- The feed's line stands clear of the combo meter, whether the last kills came quick enough to keep it up or not.
  local done = wait_for(function()
    for _, line in ipairs(find_all("Feed/FeedLine(Clone):Text")) do
      if line.IsActive and line.text == "'Word on the Street' complete!" then return line end
    end
  end, 5)
  local a, b = done.ScreenArea, get("ComboPanel").ScreenArea
  assert(b[3] > 0 and b[4] > 0, "the combo meter has its place on the screen")
  assert(a[1] + a[3] <= b[1] or b[1] + b[3] <= a[1] or a[2] + a[4] <= b[2] or b[2] + b[4] <= a[2],
    "the line runs under the combo meter")
  wait(1)
  assert(not active("QuestComplete/View"), "a reward of good names only opens no pop-up")
  assert(saved("v1_3_QwestStatus"):find("WordOnTheStreet"), "the quest is saved as done")
  print("police", police, "->", factions:RelationValue("Police"), "crews", crews, "->", factions:RelationValue("Gangster"))
  assert(factions:RelationValue("Gangster") < crews, "the crews think worse of the hero")
  shot("quest_street_done.png")
end)
