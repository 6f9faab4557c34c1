-- Harbour Sweep, by touch: from the hospital the hero runs along the streets to the north port, then to the south
-- port, whose points are larger than most, and takes back two cases from the violet punks there; the pop-up pays 1500 money.

run({ fresh = true, saves = NO_SALES, profile = { MoneyPlayerInfo = 20000, LvLPlayerInfo = 6 } }, function()
  enter_city()
  take_up_rifle(2)
  local manager = quests()
  local counters = get("PlayerInfoManager")
  begin_at_ring("HarbourSweep")
  local hero = get("Hero")

  -- He runs from the hospital along the streets to each port; each port's point takes him from a little farther
  -- off than a plain one.
  local last = hero.Position
  for task, name in ipairs({ "north", "south" }) do
    local point = wait_for(function()
      local target = quest_target()
      return target and distance(target, last) > 20 and target
    end, 3)
    last = point
    run_along_streets(point, function() return manager.MarkedTaskIndex == task end, 300)
    local left = distance(hero, point)
    print("the " .. name .. " port's point was reached", left, "m from its middle")
    assert(left > 1.5, "the larger point is reached before its middle")
    read_dialogs()
  end
  expect_equal(manager.ActiveQwestCount, 1)
  expect_equal(manager.MarkedTaskStatus, "Take back two cases from the violet punks\nItem collected 0/2")

  release(drag("LookPad", { 160, 0 }, 0.3))
  frames(10)
  local money = counters.Money
  for _ = 1, 5 do
    if manager.ActiveQwestCount == 0 then break end
    read_dialogs()
    print(manager.MarkedTaskStatus)
    pick_up_near(shoot_down("templates/city/npc/violet_punk"))
  end
  expect_equal(manager.ActiveQwestCount, 0)
  close_advert()
  wait_for(function() return reachable("QuestComplete/View/Card/Buttons/Ok") end, 5)
  wait(0.5)
  assert(sees("1500"), "the pop-up shows the money")
  shot("quest_harbour_reward.png")
  tap("QuestComplete/View/Card/Buttons/Ok")
  read_dialogs()
  wait_for(function() return time_scale() > 0 end, 3)
  assert(counters.Money >= money + 1500, "the money is paid") -- beside what the punks dropped
  assert(saved("v1_3_QwestStatus"):find("HarbourSweep"), "the quest is saved as done")
end)
