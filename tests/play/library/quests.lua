-- Steps for quests: following the quest by touch, and reading the quest manager.

--- The quest manager of the city.
function quests()
  return get("GameEventManager:GameEventManager")
end

--- Pushes the stick towards a point for a moment, as a player steers the hero on foot.
function step_towards(where, pulse)
  local hero, eye = get("Hero:Player"), get("ViewCamera")
  local to = where - hero.Position
  local turn = math.atan(to.x, to.z) - math.atan(eye.Forward.x, eye.Forward.z)
  release(drag("MoveStick", { math.sin(turn) * 70, math.cos(turn) * 70 }, pulse or 0.1))
  frames(4)
end

--- Holds the stick straight ahead for `seconds` and tells how far `body` went, as a player checks he can walk on.
function walk_ahead(body, seconds)
  local from = body.Position
  local stick = hold("MoveStick")
  drag(stick, { 0, 70 })
  wait(seconds)
  release(stick)
  return distance(body.Position, from)
end

--- Walks the hero by touch until `done()` holds, steering at `where` (a point, or a function giving one).
function walk_until(where, done, seconds)
  local deadline = now() + (seconds or 60)
  while not done() do
    assert(now() < deadline, "the hero did not get there in time")
    if reachable("CloseAdvert") then
      tap("CloseAdvert")
    elseif not dialog_showing() and reachable("MoveStick") then
      step_towards(type(where) == "function" and where() or where, 0.3)
    else
      frames(2)
    end
  end
end

function dialog_showing()
  local manager = find("DialogManager:DialogManager")
  return manager ~= nil and manager.IsShowing
end

--- Taps through every dialog on the screen, two taps a line: the first finishes typing, the second moves on.
function read_dialogs(seconds)
  local deadline = now() + (seconds or 30)
  while dialog_showing() do
    assert(now() < deadline, "a dialog would not close")
    if reachable("CloseAdvert") then
      tap("CloseAdvert")
    elseif reachable("QuestComplete/View/Card/Buttons/Ok") then
      return -- the pop-up sits above the dialog; the caller closes it
    else
      tap("DialogPanel/Shade")
    end
    frames(2)
  end
end

--- The ring where the quest `name` starts, or nil while none stands in the city.
function quest_start(name)
  for _, marker in ipairs(find_all("QwestStart")) do
    if marker.QwestName == name then return marker end
  end
end

--- The position of what the followed quest points at, or nil.
function quest_target()
  local target = quests().MarkedTarget
  return target and target.Position or nil
end

--- Closes an advert that shows within a moment, as a quest's start or end may bring one.
function close_advert(seconds)
  local deadline = now() + (seconds or 1.5)
  while now() < deadline do
    if reachable("CloseAdvert") then
      tap("CloseAdvert")
      return true
    end
    frames(1)
  end
  return false
end

--- Set-up for a script that needs the street empty: the people about are sent away, so that no passing fight ends
--- what it measures.
function quiet_streets()
  local hero = get("Hero")
  for _, person in ipairs(find_all("BaseNPC")) do
    if distance(person, hero) < 60 then destroy(person.Object) end
  end
end

--- Where to steer on the way to `goal` to get past the people about, as a player does: one who stands in the way a
--- few steps ahead is passed on his far side from the line; with none in the way, the goal itself.
function past_people(goal)
  local at = get("Hero").Position
  local to = vector(goal.x - at.x, 0, goal.z - at.z)
  local left = math.sqrt(to.x * to.x + to.z * to.z)
  if left < 0.5 then return goal end
  local ahead = vector(to.x / left, 0, to.z / left)
  local right = vector(ahead.z, 0, -ahead.x)
  local nearest, nearest_along, nearest_aside
  for _, person in ipairs(find_all("BaseNPC")) do
    if active(person) then
      local d = person.Position - at
      local along, aside = d.x * ahead.x + d.z * ahead.z, d.x * right.x + d.z * right.z
      if along > 0 and along < math.min(left, 4) and math.abs(aside) < 1.2
          and (not nearest or along < nearest_along) then
        nearest, nearest_along, nearest_aside = person, along, aside
      end
    end
  end
  if not nearest then return goal end
  return nearest.Position + right * (nearest_aside >= 0 and -1.8 or 1.8)
end

--- Uses a health kit, as a player does when the bar runs low, while he has one.
function heal_when_low()
  local hero = get("Hero:Player")
  local kits = tonumber(get("HealthKitButton/Count/Amount:Text").text) or 0
  if kits > 0 and hero.Health.Current < hero.Health.Max * 0.4 and reachable("HealthKitButton") then
    tap("HealthKitButton")
  end
end

--- Holds fire for half a second with the crosshair on `status`'s person, unless he falls first.
local function burst_at(status)
  if not reachable("LookPad") then return end -- a dialog, an advert or the death screen came up: the caller sees to it
  aim_at(status.Object, 1.3)
  if not reachable("Fire") then return end
  local finger = hold("Fire")
  for _ = 1, 30 do
    if status.Dead or not reachable("Fire") then break end
    frames(1)
  end
  release(finger)
end

--- The nearest of the people within `reach` of the hero who fight him, as their status, or nil.
function attacker_of_hero(reach)
  local hero = get("Hero")
  local nearest, nearest_apart
  for _, person in ipairs(find_all("BaseNPC")) do
    if active(person) and person.CurrentControllerType == "Smart" then
      local apart = distance(person, hero)
      local target = apart < reach and (not nearest or apart < nearest_apart) and person.CurrentController.Target
      local status = target and distance(target, hero) < 1 and person.Object:find("HumanoidStatusNPC")
      if status and not status.Dead then nearest, nearest_apart = status, apart end
    end
  end
  return nearest
end

--- Turns the view with the look pad until `status`'s person stands ahead of the hero, within an eighth of a turn of
--- where the view looks: one at his back, between him and the camera, is out of his shots' way.
local function face(status)
  for _ = 1, 6 do
    local to = status.Object.Position - get("Hero").Position
    local off = (math.deg(math.atan(to.x, to.z)) - view_yaw() + 540) % 360 - 180
    if math.abs(off) < 45 or not reachable("LookPad") then return end
    release(drag("LookPad", { math.max(-150, math.min(150, off * 3)), 0 }, 0.2))
    wait(0.1)
  end
end

--- Whether the hero holds a gun, rather than his bare fists.
function armed()
  local weapon = get("Hero:WeaponController").CurrentWeapon
  return weapon ~= nil and weapon.Object.Name ~= "Fists"
end

--- As a player with a gun does when set upon on his way: turns on whoever fights him within `reach` (12 units by
--- default) and shoots until he falls, using a health kit when low, then on to the next. Bare-handed, he runs on
--- instead. Returns whether he fought.
function fight_back(reach)
  local fighter, fought = get("Hero:Player"), false
  local deadline = now() + 30
  while not fighter.Dead and now() < deadline and reachable("LookPad") and armed() do
    local attacker = attacker_of_hero(reach or 12)
    if not attacker then break end
    fought = true
    local given_up = now() + 8
    while not attacker.Dead and not fighter.Dead and now() < given_up and reachable("LookPad") do
      heal_when_low()
      face(attacker)
      burst_at(attacker)
    end
  end
  return fought
end

--- Walks on foot among the people to `where` until `done()` holds, reading the dialogs that come and fighting back
--- whoever sets upon the hero.
function walk_to(where, done, seconds)
  local deadline = now() + (seconds or 60)
  while not done() do
    assert(now() < deadline, "the hero did not get there in time")
    if dialog_showing() then
      read_dialogs()
    elseif reachable("CloseAdvert") then
      tap("CloseAdvert")
    elseif reachable("No") then
      tap("No") -- the hospital's offer to heal one hurt in a fight: declined
    elseif fight_back() then
      frames(1)
    elseif not reachable("MoveStick") then
      frames(2) -- brought down: he comes to in the hospital
    else
      step_towards(past_people(type(where) == "function" and where() or where), 0.3)
    end
  end
end

--- Follows the marked quest on foot among the people, reading its dialogs as they come and fighting back whoever
--- sets upon the hero, until `done()` holds.
function follow_quest(done, seconds)
  local deadline = now() + (seconds or 120)
  while not done() do
    assert(now() < deadline, "the quest was not followed through in time")
    if dialog_showing() then
      read_dialogs()
    elseif reachable("CloseAdvert") then
      tap("CloseAdvert")
    elseif reachable("No") then
      tap("No")
    elseif fight_back() then
      frames(1)
    elseif quest_target() and reachable("MoveStick") then
      step_towards(past_people(quest_target()), 0.3)
    else
      frames(2)
    end
  end
end

--- Brings the hero a few steps from the ring of the quest `name` (set-up), walks him into it by touch and reads its
--- dialogs, until play runs again. Returns the ring.
function begin_at_ring(name)
  local manager = quests()
  local ring = assert(quest_start(name), "the ring of " .. name .. " stands in the city")
  get("Hero").Position = ring.Position + vector(0, 0.2, -6)
  wait(0.5)
  walk_to(ring.Position, function() return manager.ActiveQwestCount == 1 end, 30)
  close_advert()
  read_dialogs()
  wait_for(function() return time_scale() > 0 end, 3)
  expect_equal(manager.MarkedQwestName, name)
  return ring
end

--- Runs along the streets to the square and waits there, off the roads, for the phone call of this scene (or stops
--- where it rings on the way), answers it by touch and reads what the caller says: the quest `name` then runs. The
--- wait is long, as the phone rings only by chance, at most once per interval: it lasts ten intervals, which leaves
--- about one day in ten thousand without a call. Adverts and the hospital's offer are declined meanwhile. With
--- `picture`, the ringing phone is saved under that name.
function answer_the_call(name, picture)
  local manager = quests()
  local phone = get("PhonePanel:PhonePanel")
  local square = vector(-76, 0.3, -80)
  run_along_streets(square, function() return phone.Ringing or distance(get("Hero"), square) < 2 end, 180)
  wait_for(function()
    if reachable("CloseAdvert") then tap("CloseAdvert") end
    if reachable("No") then tap("No") end
    return phone.Ringing
  end, 10 * get("Spontaneous:StartSpontaiousQuest").timeBeforQuestRun)
  wait(0.5)
  if picture then shot(picture) end
  tap("PhonePanel/Call/Answer")
  wait_for(function() return manager.ActiveQwestCount == 1 end, 3)
  expect_equal(manager.MarkedQwestName, name)
  close_advert()
  assert(dialog_showing(), "the caller speaks")
  read_dialogs()
  wait_for(function() return time_scale() > 0 end, 3)
end

--- Plays the first quest from its ring to its reward, as a new player does.
function play_first_patrol()
  local manager = quests()
  walk_to(quest_start("FirstPatrol").Position, function() return manager.ActiveQwestCount == 1 end, 40)
  follow_quest(function() return manager.ActiveQwestCount == 0 end)
  close_advert()
  wait_for(function() return reachable("QuestComplete/View/Card/Buttons/Ok") end, 5)
  tap("QuestComplete/View/Card/Buttons/Ok")
  read_dialogs()
  wait_for(function() return time_scale() > 0 end, 3)
end

--- Launch options of a later start that lands in the menu, its first-run prompts answered and the saves kept.
function menu_launch()
  return { version = "1.0", saves = { PrivacyPolicyAcceptedKey = 1 },
           profile = { PerformanceDetected = true, PPConfirmed = true, WasShownOnVersion = "1.0" } }
end

--- Opens the achievements' list from the pause panel or the menu, once its button can be touched, and lets it settle.
function open_achievements()
  wait_for(function() return reachable("AchievementsButton") end, 20)
  tap("AchievementsButton")
  wait_for(function() return active("AchievementsWindow") end, 2)
  wait(0.6)
end

--- The row of the open achievements' list whose title reads `title` (in capitals, as shown).
function achievement_row(title)
  local row = wait_for(function()
    for _, row in ipairs(find_all("AchievementPanelItem")) do
      if active(row) and row.m_Title.text == title then return row end
    end
  end, 2)
  return assert(row, "the list has a row for " .. title)
end

--- What the row titled `title` shows: its count ("3/100"), or nil once it is done and shows no bar; whether its tick
--- shows; and whether its description shows.
function achievement_progress(title)
  local row = achievement_row(title)
  local count = row.m_LabelProgress
  return active(count) and count.text or nil, active(row.m_CompliteIcon), active(row.m_Info)
end

--- Buys `count` health kits by touch: from the HUD's kit button, which opens the shop on them while the hero has
--- none (with some, it would use one), else from the shop's health page.
function stock_health_kits(count)
  if (owned_on_hud("HealthKitButton") or 0) > 0 then
    open_shop()
    tap("HEALTH")
  else
    tap("HealthKitButton", 6)
    wait_for(function() return active("ShopScreen") end, 2)
    wait(0.6)
  end
  tap("HealthKit")
  buy_times(count)
  close_shop()
end

--- One who fights the hero at his back stands between him and the camera, where auto-aim holds him and no shot can
--- reach him: as a player would, the hero turns round and shoots him first.
local function fend_off(victim)
  local hero, held = get("Hero"), get("TargetManager").AutoAimTarget
  if not held or distance(held, victim.Object) < 0.1 or distance(held, hero) > 2.5 then return end
  local attacker = held:find("HumanoidStatusNPC")
  if not attacker or attacker.Dead or not reachable("LookPad") then return end
  release(drag("LookPad", { 1280 / 270 * 180, 0 }, 0.3)) -- a swipe across two thirds of the screen turns him round
  local deadline, fighter = now() + 8, get("Hero:Player")
  while not attacker.Dead and not fighter.Dead and now() < deadline and reachable("LookPad") do
    heal_when_low()
    burst_at(attacker)
  end
  return true
end

--- Once the quest's pistol is bought: Nadia has a word over the shop, then the pistol takes the sidearm slot.
function settle_the_quest_pistol()
  wait_for(function() return dialog_showing() end, 2)
  read_dialogs()
  frames(30)
  if active("WeaponSlots") then
    wait(0.4)
    tap("Sidearm")
    wait_for(function() return not active("WeaponSlots") end, 2)
  end
end

--- Shoots one of `template` set down under the crosshair a few steps ahead (set-up), aiming with the look pad, and
--- returns where he fell and the followed task's status before the shots. Begun during a quest, it stops early once
--- the quest is over. The crews crowd and shove the hero as he fights, so a kill may take a good many bursts.
function shoot_down(template)
  local before = quests().MarkedTaskStatus
  local status = passer_by_under_crosshair(5, template)
  local questing = quests().ActiveQwestCount == 1
  local deadline = now() + 30
  while not status.Dead and (not questing or quests().ActiveQwestCount == 1) do
    assert(now() < deadline, "the shots missed")
    read_dialogs()
    close_advert(0.1)
    heal_when_low()
    if fend_off(status) then deadline = now() + 10 end
    burst_at(status)
  end
  local fell = status.Object.Position
  frames(3)
  return fell, before
end

--- Walks to the quest item that dropped where someone fell and picks it up, unless the quest is done already or the
--- hero, shoved close to the body, took it as it fell (the task's status then differs from `before`).
function pick_up_near(fell, before)
  if quests().ActiveQwestCount == 0 then return end
  local taken = false
  local item = wait_for(function()
    for _, dropped in ipairs(find_all("QuestPickUp")) do
      if active(dropped) and distance(dropped, fell) < 2.5 then return dropped end
    end
    taken = before ~= nil and quests().MarkedTaskStatus ~= before
    return taken
  end, 3)
  if taken then return end
  assert(item, "an item drops where he fell")
  -- On the way another item dropped by the crowd may end the quest, and its dialog stops the walk.
  walk_until(function() return item.Position end, function() return not active(item) or dialog_showing() end, 20)
end
