-- Hot Merchandise, the phone call that lends a gun: with the city entered at once this scene's call is Sable's.
-- Answered by touch, it lends the hero the gun drawn as its reward for clearing her rivals off the street; eight fall
-- to it, the police forget it, the gun goes back, and once he has got away to the car park Sable offers it cheap.

run({ fresh = true, date = "2030-06-13T12:00:00+00:00", saves = NO_SALES, profile = { MoneyPlayerInfo = 20000 } },
  function()
  enter_city()
  -- The police come for a killer in numbers, tanks among them, so the hero puts on bought armour first.
  open_shop()
  buy_armour(3)
  close_shop()
  if not get("BodyArmorManager").BarShown then tap("ArmorButton") end
  local manager = quests()
  local counters = get("PlayerInfoManager")
  local source = get("Spontaneous:StartSpontaiousQuest")
  expect_equal(source.BranchName, "HotMerchandise")

  answer_the_call("HotMerchandise")
  assert(manager.MassacreTaskActive, "the massacre begins")
  local lent = source.RewardWeaponID -- drawn again on answering
  assert(lent ~= 0, "a gun the hero does not own is drawn")
  local weapons = get("Hero:WeaponController")
  local held = weapons.CurrentWeapon
  print("Sable lends", held and held.Object.Name, "for the reward", lent)
  assert(held ~= nil, "with the lent gun in hand")
  shot("quest_hot_lent.png")

  -- Should he have fallen while he waited for the call, he comes to at the hospital, among walls: he runs back to
  -- the open square to shoot.
  run_along_streets(vector(-76, 0.3, -80))

  -- Eight passers-by fall to the lent gun, each set down a few steps ahead under the crosshair (set-up), with
  -- auto-aim on as a new player has it.
  assert(get("TargetManager").UseAutoAim, "auto-aim is on")
  release(drag("LookPad", { 160, -50 }, 0.3))
  frames(10)
  for _ = 1, 8 do
    shoot_down("templates/city/npc/clerk")
    frames(10)
  end
  wait_for(function() return manager.MarkedTaskIndex == 1 end, 3)
  read_dialogs()
  assert(not manager.MassacreTaskActive, "the massacre is over")
  expect_equal(get("FactionsManager").WantedStars, 0)
  assert(not weapons.CurrentWeapon or weapons.CurrentWeapon ~= held, "the lent gun goes back")

  -- Along the streets to the car park on foot.
  run_along_streets(quest_target(), function() return manager.ActiveQwestCount == 0 end, 150)
  read_dialogs()
  close_advert()

  -- Sable's offer: the gun for less than the shop asks.
  wait_for(function() return reachable("QuestComplete/View/Card/Buttons/Buy") end, 5)
  wait(0.5)
  shot("quest_hot_offer.png")
  local money = counters.Money
  tap("QuestComplete/View/Card/Buttons/Buy")
  wait_for(function() return (bought_amount(lent) or bought_amount(lent, true) or 0) == 1 end, 3)
  print("the gun cost", money - counters.Money)
  assert(counters.Money < money, "paid in money")
  assert(not reachable("QuestComplete/View/Card/Buttons/Buy"), "the offer is taken once")
  tap("QuestComplete/View/Card/Buttons/Ok")
  read_dialogs()
  wait_for(function() return time_scale() > 0 end, 3)
  assert(saved("v1_3_QwestStatus"):find("HotMerchandise"), "the call's quest is saved as done")
end)
