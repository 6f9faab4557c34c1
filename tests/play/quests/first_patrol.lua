-- The first quest from a fresh start, by touch: the hero walks into its ring, reads the dialogs, follows the arrow
-- to the ledges, is sent on to the precinct, walks to the car park and sees the pop-up with the reward.

run({ fresh = true, profile = { MoneyPlayerInfo = 3000 } }, function()
  enter_city()
  local manager = quests()
  assert(manager.QwestsRead, "the quest list is read")
  local start = quest_start("FirstPatrol")
  assert(start, "the first quest's ring stands in the street")
  shot("quests_first_ring.png")
  walk_until(start.Position, function() return manager.ActiveQwestCount == 1 end, 40)
  assert(dialog_showing(), "the quest opens with a dialog")
  assert(time_scale() == 0, "the game stands still while it shows")
  close_advert()
  wait(0.4)
  shot("quests_first_dialog.png")
  read_dialogs()
  assert(time_scale() > 0, "and runs again after it")
  wait_for(function() return sees("'First Patrol' starting.") end, 2) -- the feed, once the game runs
  wait_for(function() return get("QuestBadge:WidgetGroup").alpha > 0.9 end, 2)
  expect_equal(get("QuestBadge/Holder/Count:Text").text, "1")
  expect_equal(manager.MarkedQwestName, "FirstPatrol")
  assert(active("QuestArrow"), "the arrow shows the way")
  frames(5)
  shot("quests_first_arrow.png")
  walk_until(quest_target, function() return manager.MarkedTaskIndex ~= 0 end, 60)
  read_dialogs()
  wait_for(function() return manager.MarkedTaskIndex == 2 end, 5)
  read_dialogs()
  walk_until(quest_target, function() return manager.ActiveQwestCount == 0 end, 60)
  assert(saved("v1_3_QwestStatus"):find("FirstPatrol"), "the quest is saved as done")
  close_advert()
  wait_for(function() return reachable("QuestComplete/View/Card/Buttons/Ok") end, 5)
  wait(0.5)
  shot("quests_first_reward.png")
  expect_equal(sent("M_MEarned_quest"), 1)
  assert(time_scale() == 0, "the pop-up holds the game")
  tap("QuestComplete/View/Card/Buttons/Ok")
  assert(dialog_showing() and time_scale() == 0, "the end dialog still holds the game once the pop-up is closed")
  read_dialogs()
  wait_for(function() return time_scale() > 0 end, 3)
  wait_for(function() return sees("'First Patrol' complete!") end, 2)
  expect_equal(profile("MoneyPlayerInfo"), 3500)
  local children = {}
  for _, marker in ipairs(find_all("QwestStart")) do children[marker.QwestName] = true end
  assert(children.ToolsOfTheTrade and children.BorrowedWheels and not children.FirstPatrol, "the next quests open")

  -- Half of a child: Borrowed Wheels begun and its van taken, then the game is left.
  walk_to(quest_start("BorrowedWheels").Position, function() return manager.ActiveQwestCount == 1 end, 60)
  read_dialogs()
  close_advert()
  get_into_parked("van", "Van(Clone)")
  wait_for(function() return manager.MarkedTaskIndex == 1 end, 5)
end)

run(function()
  local names = {}
  for _, marker in ipairs(find_all("QwestStart")) do names[marker.QwestName] = true end
  enter_city()
  names = {}
  for _, marker in ipairs(find_all("QwestStart")) do names[marker.QwestName] = true end
  assert(names.ToolsOfTheTrade and not names.FirstPatrol, "after a restart the first quest stays done")
  -- The child half played is not kept: it waits at its ring and begins again at its first task.
  local manager = quests()
  expect_equal(manager.ActiveQwestCount, 0)
  local ring = quest_start("BorrowedWheels")
  get("Hero").Position = ring.Position + vector(0, 0.2, -6) -- set-up: the hero is brought near its ring
  wait(0.5)
  walk_to(ring.Position, function() return manager.ActiveQwestCount == 1 end, 30)
  expect_equal(manager.MarkedQwestName, "BorrowedWheels")
  expect_equal(manager.MarkedTaskIndex, 0)
end)
