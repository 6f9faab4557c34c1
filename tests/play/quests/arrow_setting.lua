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
  -- The arrow over the hero floats just above his head, in the view, clear of the bars and counters along its top.
  wait(0.5)
  local arrow = get("DirectionArrow").Object
  assert(arrow.IsActive, "the arrow over the hero shows")
  local seen = get("ViewCamera:Camera"):WorldToScreenPoint(arrow.Position)
  local hero = get("ViewCamera:Camera"):WorldToScreenPoint(get("Hero").Position + vector(0, 1.8, 0))
  print(string.format("the arrow stands at %.0f, %.0f px, the hero's head at %.0f, %.0f", seen.x, seen.y, hero.x, hero.y))
  assert(seen.z > 0 and seen.y > hero.y, "above the hero's head")
  assert(seen.y < 720 - 110, "below the top row of the HUD")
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
