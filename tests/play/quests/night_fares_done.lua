-- Night Fares to the end, by touch: a taxi taken at the kerb, three rounds of pick-up and drop-off against the clock,
-- each drop-off adding time, then the reward; the quest can be played again, so its ring comes back and it is never
-- stored as done.

run({ fresh = true, saves = NO_SALES }, function()
  enter_city()
  local manager = quests()
  local counters = get("PlayerInfoManager")
  local ring = quest_start("NightFares")
  get("Hero").Position = ring.Position + vector(0, 0.2, -6) -- set-up: the hero is brought to the corner
  wait(0.5)
  walk_until(ring.Position, function() return manager.ActiveQwestCount == 1 end, 30)
  close_advert()
  read_dialogs()
  wait_for(function() return time_scale() > 0 end, 3)
  expect_equal(manager.TimeQwestName, "NightFares")

  -- Set-up: a taxi stands empty at the kerb; the hero walks to it and gets in by touch.
  local taxi = get_into_parked("taxi", "Taxi(Clone)")
  wait_for(function() return manager.MarkedTaskIndex == 1 end, 5)
  read_dialogs()

  --- Set-up: the taxi, with the hero at the wheel, is put on the road short of the marked point and driven through.
  local function drive_through(done)
    local point = quest_target()
    taxi.Position = point + vector(0, 0.5, -14)
    taxi.EulerAngles = vector(0, 0, 0)
    wait(0.5)
    local gas = hold("Car/Pedals/Gas")
    wait_for(done, 8)
    release(gas)
    if reachable("Car/Pedals/Brake") then release(hold("Car/Pedals/Brake", 0.6)) end
    read_dialogs()
  end

  local money = counters.Money
  local timer = get("QwestTimerManager")
  for round = 1, 3 do
    local before = timer.CurrentTimerValue
    drive_through(function() return manager.MarkedTaskIndex == 2 end) -- the fare is picked up
    assert(timer.CurrentTimerValue > before + 20 and sees("+25 seconds"), "the drop-off comes with 25 more seconds")
    if round < 3 then
      drive_through(function() return manager.MarkedTaskIndex == 1 end) -- dropped off, and the next fare waits
    else
      drive_through(function() return manager.ActiveQwestCount == 0 end)
    end
  end
  shot("quest_fares_done.png")
  close_advert()
  tap("QuestComplete/View/Card/Buttons/Ok", 5)
  read_dialogs()
  wait_for(function() return time_scale() > 0 end, 3)
  expect_equal(counters.Money, money + 900)
  assert(not active("QuestTimer/Time"), "the countdown is gone")
  assert(quest_start("NightFares"), "the ring is back for another night")
  assert(saved("v1_3_QwestStatus") == nil or not saved("v1_3_QwestStatus"):find("NightFares"), "a repeatable quest is never stored")
end)
