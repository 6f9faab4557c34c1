-- A phone call: after a while in the city the phone rings with a phone-call quest; answering by touch starts it, with
-- its caller's dialog, and it is followed like any other quest.

run({ fresh = true, profile = { MoneyPlayerInfo = 3000 } }, function()
  enter_city()
  -- The wait is long: the hero waits on the square, off the roads, where no car runs him over meanwhile.
  get("PlayerInteractionsManager"):TeleportPlayerToPosition(vector(-76, 0.3, -80))
  local manager = quests()
  local phone = get("PhonePanel:PhonePanel")
  local branch = get("Spontaneous:StartSpontaiousQuest").BranchName
  assert(branch == "HotMerchandise" or branch == "TestDrive", "a branch is chosen for this scene: " .. branch)
  wait_for(function()
    if reachable("CloseAdvert") then tap("CloseAdvert") end
    return phone.Ringing
  end, 700)
  wait(0.5)
  shot("quests_phone_call.png")
  tap("PhonePanel/Call/Answer")
  wait_for(function() return manager.ActiveQwestCount == 1 end, 3)
  expect_equal(manager.MarkedQwestName, branch)
  close_advert()
  assert(dialog_showing(), "the caller speaks")
  read_dialogs()
  if branch == "TestDrive" then
    assert(quest_target() ~= nil, "and the quest leads to Milo's garage")
  else
    assert(get("GameEventManager:GameEventManager").MassacreTaskActive, "and the massacre begins with the lent weapon")
  end
end)
