-- Achievements from a fresh install: the menu's list, read first, shows the true targets; three people shot in the
-- city and an empty car blown up count three kills, which the menu's list shows on the way back.

run({ fresh = true, profile = { MoneyPlayerInfo = 20000, LvLPlayerInfo = 6 } }, function()
  wait_for(function() return scene() == "Menu" or reachable("AcceptButton") end, 20)
  if reachable("AcceptButton") then tap("AcceptButton") end
  clear_menu_prompts()
  open_achievements()
  expect_equal(achievement_progress("HUNDRED DOWN"), "0/100") -- from none, towards a hundred
  tap("AchievementsWindow/Frame/Close", 2)
  enter_city()
  take_up_rifle(2)
  release(drag("LookPad", { 160, 0 }, 0.3))
  frames(10)
  for _ = 1, 3 do
    shoot_down("templates/city/npc/clerk")
    frames(20)
  end
  local kills = get("HundredDown:KillAchievement")
  expect_equal(kills.achiveTarget, 100)
  expect_equal(kills.achiveCounter, 3)

  -- Set-up: an empty saloon stands ahead; the hero shoots it until it blows up.
  local hero = get("Hero")
  local car = spawn("templates/vehicles/saloon", hero.Position + get("ViewCamera").Forward * 9 + vector(0, 0.4, 0))
  local status = car:find("VehicleStatus")
  wait(1)
  local deadline = now() + 60
  while exists(status) and status.HealthNow > 0 do -- blown up, the car gives way to its wreck
    assert(now() < deadline, "the car would not blow up")
    aim_at(car, 0.8)
    local finger = hold("Fire")
    wait(1)
    release(finger)
  end
  wait(2)
  expect_equal(kills.achiveCounter, 3)

  tap("PauseButton")
  tap("ExitToMenu", 2)
  tap("Yes", 2)
  wait_for(function() return scene() == "Menu" end, 10)
  wait(0.5)
  while menu_prompt_open() do answer_menu_prompt() end
  open_achievements()
  expect_equal(achievement_progress("HUNDRED DOWN"), "3/100") -- the three kills and not the car
  shot("achievements_menu_fresh.png")
end)
