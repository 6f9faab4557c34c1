-- Encore, Nadia's follow-up to Tools of the Trade, by touch: in the old town the hero chains three kills with the
-- shotgun, then five with anything; the reward names the shotgun he already owns, so it pays a stack of its shells and
-- leaves the shop's count of it alone.

local done_before = '{"$content":{"FirstPatrol":true,"ToolsOfTheTrade":true},' ..
  '"$type":"System.Collections.Generic.Dictionary`2[[System.String],[System.Boolean]]"}'

local saves = { v1_3_QwestStatus = done_before }
for key, value in pairs(NO_SALES) do saves[key] = value end

run({ fresh = true, saves = saves, profile = { MoneyPlayerInfo = 4000, LvLPlayerInfo = 4 } }, function()
  enter_city()
  local manager = quests()
  local ring = quest_start("Encore")
  assert(ring, "with Tools of the Trade done, Encore's ring stands in the old town")
  assert(not quest_start("ToolsOfTheTrade"), "and the done quest's ring is gone")

  open_shop()
  buy_weapon("SHOTGUN", "Main")
  close_shop()
  choose_weapon(3)
  local weapons = get("Hero:WeaponController")
  assert(weapons.CurrentWeapon.Object.Name:find("Shotgun"), "the hero holds the shotgun")
  expect_equal(bought_amount(106), 1)

  get("PlayerInteractionsManager"):TeleportPlayerToPosition(ring.Position + vector(0, 0.2, -7)) -- set-up: to the old town
  wait_for(function() return not active("Waiting/Panel") and reachable("MoveStick") end, 5)
  walk_to(ring.Position, function() return manager.ActiveQwestCount == 1 end, 30)
  read_dialogs()
  close_advert()
  wait_for(function() return time_scale() > 0 end, 3)
  expect_equal(manager.MarkedQwestName, "Encore")
  expect_equal(manager.MarkedTaskStatus, "Chain three kills with the shotgun\nMax combo achieved with Shotgun: X0/3")

  -- Passers-by fall to the shotgun one after another, each set down a few steps ahead under the crosshair (set-up).
  local ammo = get("AmmoManager")
  local shells = ammo:Reserve("cal12")
  local rise = 0
  local function watch_shells()
    local now_shells = ammo:Reserve("cal12")
    if now_shells > shells then rise = rise + now_shells - shells end
    shells = now_shells
  end
  release(drag("LookPad", { 160, 0 }, 0.3))
  frames(10)
  local kills = 0
  while manager.ActiveQwestCount == 1 do
    assert(kills < 12, "the combos did not complete the quest")
    read_dialogs()
    local status = passer_by_under_crosshair(3)
    local finger = hold("Fire")
    wait_for(function()
      watch_shells()
      return status.Dead
    end, 6)
    release(finger)
    kills = kills + 1
    frames(10)
    watch_shells()
    if kills == 3 then
      expect_equal(manager.MarkedTaskIndex, 1)
      shot("quest_encore_combo.png")
    end
  end
  print("Encore took", kills, "kills")
  assert(kills >= 5, "the second combo asks for more than the first")

  close_advert()
  wait_for(function() return reachable("QuestComplete/View/Card/Buttons/Ok") end, 5)
  wait(0.5)
  watch_shells()
  assert(sees("SHOTGUN"), "the pop-up names the shotgun")
  shot("quest_encore_reward.png")
  tap("QuestComplete/View/Card/Buttons/Ok")
  read_dialogs()
  wait_for(function() return time_scale() > 0 end, 3)
  watch_shells()
  print("the reward brought", rise, "shells")
  assert(rise > 0, "the shotgun already owned is paid as a stack of its shells")
  expect_equal(bought_amount(106), 1)
  assert(saved("v1_3_QwestStatus"):find("Encore"), "the quest is saved as done")
end)
