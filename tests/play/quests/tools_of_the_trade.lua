-- From a fresh profile, as a new player meets them: the first patrol, then Tools of the Trade. The quest pays the
-- pistol's price in advance and the shop's highlights lead to it (the shop button, the pistol, buy, then the way
-- out); the hero has his gun within five minutes of play. In the old town the quest lends him its minigun for a
-- massacre; when six have fallen to it, it goes back, and the minigun is offered for a quarter off, which he takes.

run({ fresh = true, saves = NO_SALES, profile = { GemsPlayerInfo = 100 } }, function()
  enter_city()
  local manager = quests()
  play_first_patrol()
  print("first patrol done after", game_time())

  walk_to(quest_start("ToolsOfTheTrade").Position, function() return manager.ActiveQwestCount == 1 end, 60)
  read_dialogs()
  close_advert()
  wait_for(function() return time_scale() > 0 end, 3)
  -- The quest pays the pistol's price in advance (beside the first quest's 500) and rings the shop button.
  local counters = get("PlayerInfoManager")
  expect_equal(counters.Money, 1000)
  assert(active("ShopButton/Highlight"), "the shop button is ringed")

  -- Cancelled from the quests page, the quest takes its advance back; begun again, it pays it again.
  tap("PauseButton")
  tap("PausePanel/Buttons/Quests")
  wait(0.5)
  tap("QuestRow(Clone)/Cancel")
  tap("QuestsWindow/Frame/Close")
  tap("PausePanel/Buttons/Resume")
  wait_for(function() return time_scale() > 0 end, 3)
  expect_equal(manager.ActiveQwestCount, 0)
  expect_equal(counters.Money, 500)
  assert(not active("ShopButton/Highlight"), "and puts the shop button's ring out")
  local ring = quest_start("ToolsOfTheTrade")
  get("Hero").Position = ring.Position + vector(0, 0.2, -8) -- set-up: the hero steps out of the ring
  wait(0.5)
  walk_to(ring.Position, function() return manager.ActiveQwestCount == 1 end, 30)
  read_dialogs()
  close_advert()
  wait_for(function() return time_scale() > 0 end, 3)
  expect_equal(counters.Money, 1000)

  tap("ShopButton")
  wait_for(function() return active("ShopScreen") end, 2)
  wait(0.6)
  -- Only the pistol's category and the ones to pay with are offered; the pointer leads to the pistol.
  local categories = {}
  for _, name in ipairs({ "WEAPONS", "AMMO", "CLOTHES", "SUPERPOWERS", "BONUSES", "VEHICLES", "MONEY" }) do
    categories[name] = reachable(name)
  end
  expect_equal(categories, { WEAPONS = true, AMMO = false, CLOTHES = false, SUPERPOWERS = false, BONUSES = true, VEHICLES = false, MONEY = true })
  assert(active("ShopScreen/Pointer"), "a pointer leads to the entry")
  assert(distance(get("ShopScreen/Pointer").Position, get("Pistol").Position) < 120, "the pointer is at the pistol")
  shot("quest_shop_pointer.png")
  -- Another purchase does not do: the experience boost is bought and the quest still waits for the pistol.
  tap("BONUSES")
  tap("ExpBoost")
  tap("Buy")
  wait(0.5)
  expect_equal(manager.MarkedTaskIndex, 0)
  assert(not dialog_showing(), "nobody speaks of it")
  tap("WEAPONS")
  tap("Pistol")
  assert(active("ShopScreen/Content/Info/Buttons/Row/Buy/Highlight"), "then the buy button is ringed")
  tap("Buy")
  local bought_at = game_time()
  -- The quest moves on at once, with a word from Nadia over the shop; then the pistol goes in a slot.
  settle_the_quest_pistol()
  assert(sees("UNEQUIP"), "the pistol is in a slot")
  print("the pistol is the hero's after", bought_at, "seconds of play")
  assert(bought_at < 300, "a new player has his gun within five minutes")
  expect_equal(counters.Money, 500)
  assert(active("ShopScreen/Bar/Back/Highlight"), "the way out is ringed once it is bought")
  assert(not active("ShopScreen/Pointer") and not active("ShopScreen/Content/Info/Buttons/Row/Buy/Highlight"), "and nothing else")
  assert(reachable("CLOTHES") and reachable("VEHICLES"), "every category is back")
  shot("quest_shop_exit.png")
  tap("Back")
  wait_for(function() return not active("ShopScreen") end, 3)
  read_dialogs()

  -- To the old town, where the quest lends its minigun for the massacre. Set-up: a block's walk is cut short, and the
  -- hero is put a few steps from the point.
  local weapons = get("Hero:WeaponController")
  get("PlayerInteractionsManager"):TeleportPlayerToPosition(quest_target() + vector(0, 0.2, -6))
  wait_for(function() return not active("Waiting/Panel") and reachable("MoveStick") end, 5)
  follow_quest(function() return manager.MarkedTaskIndex == 2 end)
  wait_for(function() return weapons.CurrentWeapon ~= nil and weapons.CurrentWeapon.Object.Name:find("Minigun") end, 5)
  assert(weapons.CurrentWeapon.Object.Name:find("Minigun"), "the quest lends its minigun for the massacre")
  shot("quest_lent_minigun.png")

  -- Six passers-by fall to held fire, each set down a few steps ahead under the crosshair (set-up), with the hero
  -- turned from the wall to the street.
  read_dialogs()
  release(drag("LookPad", { 160, 0 }, 0.3))
  frames(10)
  for victim = 1, 6 do
    read_dialogs()
    close_advert(0.2)
    local status = passer_by_under_crosshair(3)
    local finger = hold("Fire")
    wait_for(function() return status.Dead end, 8)
    release(finger)
    frames(20)
    if victim < 6 then assert(manager.ActiveQwestCount == 1, "the massacre goes on after " .. victim) end
  end
  wait_for(function() return active("OneTimeOffer/Panel") end, 5)
  close_advert(2)
  tap("QuestComplete/View/Card/Buttons/Ok", 3) -- the quest's pop-up stands over the offer
  assert(not weapons.CurrentWeapon or not weapons.CurrentWeapon.Object.Name:find("Minigun"), "the lent minigun is taken back")
  assert(sees("90") and sees("-25% OFF!"), "the minigun is offered for 90 gems, a quarter off")
  shot("quest_minigun_offer.png")
  tap("TakeOffer")
  expect_equal(get("PlayerInfoManager").Gems, 5) -- 100, less the boost's 5 and the minigun's 90
  assert(not active("OneTimeOffer/Panel"), "taking it closes the offer")
  assert(weapons.WeaponSet.Slots[5].WeaponPrefab, "the minigun is the hero's own, in the heavy slot")
  expect_equal(profile("Loadout").Weapons.WeaponSlot4, 110)
  read_dialogs()
  wait_for(function() return time_scale() > 0 end, 3)
end)
