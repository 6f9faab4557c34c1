-- The quest arrow's switch: off, the screen-edge arrow hides while the map still marks the target, and it stays off
-- after a restart.

local function start_first_patrol()
  enter_city()
  local manager = quests()
  local start = quest_start("FirstPatrol")
  walk_until(start.Position, function() return manager.ActiveQwestCount == 1 end, 40)
  close_advert()
  read_dialogs()
  return manager
end

run({ fresh = true, profile = { MoneyPlayerInfo = 3000 } }, function()
  local manager = start_first_patrol()
  assert(active("ScreenMarks/QuestArrow"), "the screen-edge arrow shows the way")
  tap("PauseButton")
  tap("PausePanel/Buttons/Quests")
  tap("QuestsWindow/ArrowToggle")
  tap("QuestsWindow/Frame/Close")
  tap("PausePanel/Buttons/Resume")
  wait_for(function() return time_scale() > 0 end, 3)
  frames(3)
  assert(not active("ScreenMarks/QuestArrow"), "switched off, it hides")
  assert(active("QuestTarget"), "while the map still marks the target")
  assert(manager.MarkedTarget ~= nil)
  expect_equal(profile("QwestArrow"), false)
end)

run(function()
  expect_equal(profile("QwestArrow"), false)
  start_first_patrol()
  assert(not active("ScreenMarks/QuestArrow"), "it stays off after a restart")
end)
