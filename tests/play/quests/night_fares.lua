-- A timed quest, in Russian: Milo's taxi fares start from their ring with his dialog, the countdown runs on the HUD,
-- the quests page lists the quest, and when time runs out the quest fails and its ring comes back.

run({ fresh = true, language = "ru", profile = { MoneyPlayerInfo = 3000 } }, function()
  enter_city()
  local manager = quests()
  local ring = quest_start("NightFares")
  assert(ring, "the fares' ring stands downtown")
  get("Hero").Position = ring.Position + vector(0, 0.2, -6) -- set-up: the hero is brought to the corner
  wait(0.5)
  walk_until(ring.Position, function() return manager.ActiveQwestCount == 1 end, 30)
  close_advert()
  assert(dialog_showing(), "Milo speaks")
  expect_equal(get("DialogManager:DialogManager").DialogName, "fares_start")
  wait(0.5)
  assert(sees("МАЙЛО") or sees("Майло"), "the speaker's name is in Russian")
  shot("quests_fares_dialog_ru.png")
  read_dialogs()
  expect_equal(manager.TimeQwestName, "NightFares")
  assert(active("QuestTimer/Time"), "the countdown shows")
  assert(sees("02:2"), "from two and a half minutes")
  shot("quests_fares_countdown.png")

  tap("PauseButton")
  tap("PausePanel/Buttons/Quests")
  wait(0.5)
  expect_equal(get("QuestsWindow/List:QwestPanelManager").RowCount, 1)
  shot("quests_page_ru.png")
  tap("QuestsWindow/Frame/Close")
  tap("PausePanel/Buttons/Resume")
  wait_for(function() return time_scale() > 0 end, 3)

  -- Under five seconds the game offers an advert for more time; the player declines it.
  local offered = false
  wait_for(function()
    if reachable("Нет") then
      offered = true
      tap("Нет")
    end
    return not manager.TimeQwestActive
  end, 170)
  assert(offered, "more time was offered near the end")
  expect_equal(manager.ActiveQwestCount, 0)
  assert(not active("QuestTimer/Time"), "the countdown is gone")
  assert(quest_start("NightFares"), "the ring is back for another try")
  assert(saved("v1_3_QwestStatus") == nil or not saved("v1_3_QwestStatus"):find("NightFares"), "a failed quest is not done")
end)
