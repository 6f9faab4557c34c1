-- A phone call: after a while in the city the phone rings with a phone-call quest; answering by touch starts it, with
-- its caller's dialog, and it is followed like any other quest.

run({ fresh = true, profile = { MoneyPlayerInfo = 3000 } }, function()
  enter_city()
  local branch = get("Spontaneous:StartSpontaiousQuest").BranchName
  assert(branch == "HotMerchandise" or branch == "TestDrive", "a branch is chosen for this scene: " .. branch)
  answer_the_call(branch, "quests_phone_call.png")
  if branch == "TestDrive" then
    assert(quest_target() ~= nil, "and the quest leads to Milo's garage")
  else
    assert(quests().MassacreTaskActive, "and the massacre begins with the lent weapon")
  end
end)
