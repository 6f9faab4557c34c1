-- A VIP's reward, by touch: at VIP 2 the first quest's pop-up shows 600 money, the feed writes "500 + 100 money", and
-- 600 are paid.

run({ fresh = true, profile = { MoneyPlayerInfo = 3000, VipLvLPlayerInfo = 2 } }, function()
  enter_city()
  local manager = quests()
  walk_to(quest_start("FirstPatrol").Position, function() return manager.ActiveQwestCount == 1 end, 40)
  follow_quest(function() return manager.ActiveQwestCount == 0 end)
  close_advert()
  wait_for(function() return reachable("QuestComplete/View/Card/Buttons/Ok") end, 5)
  wait(0.5)
  shot("quest_vip_reward.png")
  assert(sees("600"), "the pop-up counts the bonus in")
  tap("QuestComplete/View/Card/Buttons/Ok")
  read_dialogs()
  wait_for(function() return time_scale() > 0 end, 3)
  wait_for(function() return sees("500 + 100 money") end, 3)
  expect_equal(profile("MoneyPlayerInfo"), 3600)
end)
