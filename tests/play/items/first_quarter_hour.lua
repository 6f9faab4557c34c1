-- A new player's first quarter of an hour, by touch, watching no advert and buying no gems: the daily bonus and the
-- first quest, whose money buys wall climbing at once; Tools of the Trade with the pistol it pays for and its
-- massacre, whose reward buys the rope; short of it, Harbour Sweep's ports and the violet punks' cases, then the gangs
-- of the streets for what they drop. The pistol must be his within five minutes of the launch and both powers within
-- fifteen. The hero goes about by the stick and
-- the sprint button and fights by the look pad and the fire button; nobody is moved or taken away by code. The purse
-- is printed as it changes, and at the end what was earned and when each thing was bought.
-- Usage: build/vigil-drive tests/play/items/first_quarter_hour.lua [SEED]

local seed = tonumber((...)) or 1
local PISTOL_BY, POWERS_BY = 5 * 60, 15 * 60
local ROPE_PRICE, WALL_CLIMB_PRICE = 1500, 1000
local AMMO_PRICE = 120 -- a stack of shells, the dearest of the early guns' rounds

local counters
local purse, earned = 0, 0 -- the money last seen, and all that came in
--- Prints a death as it happens, with who dealt the last blow: each one costs the resurrection's price.
local was_dead = false
local function watch_for_death()
  local hero = get("Hero:Player")
  if hero.Dead and not was_dead then
    local owner = hero.LastHitOwner
    local by = owner and string.format("%s (%s)", owner.Object.Name, tostring(owner.Faction)) or "nobody"
    print(string.format("%6.1f s  %5d money  died of %s, by %s", now(), counters.Money, tostring(hero.LastDamageType),
      by))
  end
  was_dead = hero.Dead
end

local function note(what)
  if counters.Money > purse then earned = earned + counters.Money - purse end
  purse = counters.Money
  print(string.format("%6.1f s  %5d money  %s", now(), counters.Money, what))
end

--- The nearest living person within `reach` of the hero whose faction's name `factions` accepts, or nil.
local function nearest_of(factions, reach)
  local hero, found, nearest = get("Hero"), nil, reach
  for _, person in ipairs(find_all("HumanoidStatusNPC")) do
    if active(person) and not person.Dead and factions(tostring(person.Faction))
      and distance(person, hero) < nearest then
      found, nearest = person, distance(person, hero)
    end
  end
  return found
end

--- Whatever stands between the player and play: dialogs, adverts' close buttons, offers declined, a death's panel.
local function clear_the_screen()
  watch_for_death()
  read_dialogs()
  if reachable("CloseAdvert") then tap("CloseAdvert") end
  if reachable("No") then tap("No") end
  if reachable("QuestComplete/View/Card/Buttons/Ok") then tap("QuestComplete/View/Card/Buttons/Ok") end
  if reachable("NoThanks") then tap("NoThanks") end -- the one-time offer, in gems
end

--- How near the hero must be to strike at his mark: at arm's length with his fists, within a street's width with a gun.
local function striking_distance()
  local weapon = get("Hero:WeaponController").CurrentWeapon
  return (weapon == nil or weapon.Object.Name == "Fists") and 1.5 or 25
end

--- Sprints at someone by the stick and the sprint button for a few seconds, or until he is within striking distance.
local function close_in(victim)
  local legs, until_then = thumb_on_stick(true), now() + 4
  while active(victim) and not victim.Dead and now() < until_then and reachable("MoveStick")
    and distance(victim, get("Hero")) > striking_distance() * 0.7 do
    legs.towards(victim.Position)
    frames(2)
  end
  legs.release()
end

--- Whoever has just hit the hero from within his reach and still stands, unless it is `besides`: he is seen to first.
local function assailant(besides)
  local owner = get("Hero:Player").LastHitOwner
  local status = owner and owner.Object:find("HumanoidStatusNPC")
  if status and status ~= besides and active(status) and not status.Dead
    and distance(status, get("Hero")) < math.min(striking_distance() + 2, 25) then
    return status
  end
end

--- Runs at someone with the stick, turns the view onto him with the look pad, holds fire until he falls and walks
--- over what he drops, turning first on whoever attacks the hero meanwhile. Returns whether he fell.
local function hunt(victim, fending)
  local deadline = now() + 25
  local last_seen = victim.Position
  while not victim.Dead and active(victim) and now() < deadline do
    clear_the_screen()
    heal_when_low()
    local attacker = not fending and assailant(victim)
    if attacker then
      hunt(attacker, true)
    elseif not reachable("MoveStick") then
      frames(10)
    elseif distance(victim, get("Hero")) > striking_distance() then
      close_in(victim)
    else
      -- Fire held, the same finger keeping him under the crosshair while the barrels spin up and fire.
      local camera, targets = get("ViewCamera:Camera"), get("TargetManager")
      local finger = hold("Fire")
      for _ = 1, 150 do
        if victim.Dead or not active(victim) or not reachable("Fire") then break end
        last_seen = victim.Position
        local seen = camera:WorldToScreenPoint(victim.Position + vector(0, 1.3, 0))
        local crosshair = targets.CurrCrosshairPosition
        if seen.z > 0 then
          drag(finger, { (seen.x - crosshair.x) * 0.3, (seen.y - crosshair.y) * 0.3 }, 1 / 60)
        end
        frames(1)
      end
      release(finger)
    end
    if not victim.Dead and active(victim) then last_seen = victim.Position end
  end
  if not victim.Dead then return false end
  frames(5)
  -- What he dropped where he fell: his money, and a case while the quest asks for them.
  for _, kind in ipairs({ "MoneyPickup", "QuestPickUp" }) do
    for _, dropped in ipairs(find_all(kind)) do
      if active(dropped) and distance(dropped, last_seen) < 6 then
        local until_taken = now() + 8
        while active(dropped) and now() < until_taken and reachable("MoveStick") do
          step_towards(dropped.Position, 0.2)
        end
      end
    end
  end
  return true
end

--- Runs the hero along the streets by the stick and the sprint button towards `goal()` until `done()` holds, both
--- thumbs lifted while something stands between the player and play.
local function run_to(goal, done, seconds, what)
  local deadline = now() + seconds
  local legs
  local was, check_at = get("Hero").Position, now() + 2
  local function lift()
    if legs then legs.release() end
    legs = nil
  end
  while not done() do
    if now() >= deadline then
      lift()
      assert(what:find("^the next"), "the hero did not get to " .. what)
      return -- whoever he ran after is left to the next look round
    end
    local target = goal()
    if dialog_showing() or reachable("CloseAdvert") or reachable("No") or not reachable("MoveStick") or not target then
      lift()
      clear_the_screen()
      frames(5)
    else
      if not legs then legs = thumb_on_stick(true) end
      local hero = get("Hero").Position
      if now() > check_at then -- held against a bench or a wall: out into the road for a moment
        if distance(hero, was) < 1 then
          legs.towards(out_into_the_road(hero))
          wait(0.6)
        end
        was, check_at = get("Hero").Position, now() + 2
      end
      legs.towards(clear_of_fronts(hero, next_corner(hero, target)))
      frames(1)
    end
  end
  lift()
end

--- Takes from the weapon panel the gun of the heaviest slot that holds one, as a player reaches for the reward's
--- shotgun; with none, the fists stay.
local function draw_heaviest_gun()
  local slots = get("Hero:WeaponController").WeaponSet.Slots
  for index = #slots, 2, -1 do
    if slots[index].WeaponPrefab then
      choose_weapon(index - 1) -- the panel counts from 0
      print(string.format("%6.1f s  %5d money  drew the %s", now(), counters.Money,
        get("Hero:WeaponController").CurrentWeapon.Object.Name))
      return
    end
  end
end

--- With the gun in hand empty, buys its rounds beside it in the shop while the purse holds their price, or else
--- puts it away for the fists.
local function stock_up()
  local gun = get("Hero:WeaponController").CurrentWeapon
  if not gun or gun.Object.Name == "Fists" or gun.AmmoCountText ~= "0 / 0" or not reachable("ShopButton") then return end
  local name = gun.Object.Name:gsub("%(Clone%)", "")
  if counters.Money < AMMO_PRICE then
    choose_weapon(0)
    note("the " .. name .. " is empty: fists")
    return
  end
  open_shop()
  tap("WEAPONS")
  tap(name)
  tap("Ammo")
  close_shop()
  note("bought rounds for the " .. name)
end

--- Badly hurt, the hero runs off from the fighters about him until his health has come back, as a player would.
local function lie_low()
  local hero = get("Hero:Player")
  if hero.Dead or hero.Health.Current > hero.Health.Max * 0.4 then return end
  local danger = assailant() or nearest_of(function(faction) return faction == "Gangster" or faction == "Yakuza"
    or faction == "Police" end, 40)
  local from = danger and danger.Position or hero.Position
  local away = hero.Position - from
  away = length(away) > 0.1 and away * (60 / length(away)) or vector(60, 0, 0)
  local refuge = hero.Position + away
  note("hurt: lying low")
  run_to(function() return refuge end, function()
    return hero.Dead or hero.Health.Current >= hero.Health.Max * 0.8
  end, 40, "the next safe place")
end

local TOWNSFOLK = function(faction) return faction:find("^Civilian") ~= nil end
local VIOLET_PUNKS = function(faction) return faction == "Yakuza" end
local GANGS = function(faction) return faction == "Gangster" or faction == "Yakuza" end

local last = -1
--- The nearest of `factions` is hunted; with none of them near, the hero runs to where one is.
local function hunt_on(factions, what)
  stock_up()
  lie_low()
  if counters.Money ~= last then
    last = counters.Money
    note("")
  end
  local victim = nearest_of(factions, 60)
  if victim then return hunt(victim) end
  local far = nearest_of(factions, math.huge)
  if not far then return frames(30) end
  run_to(function() return far.Position end, function()
    return not active(far) or far.Dead or distance(far, get("Hero")) < 30
  end, 60, "the next " .. what)
end

local owned = {}
--- Buys a superpower from the HUD's shop once the purse holds its price.
local function buy_when_affordable(name, price)
  if owned[name] or counters.Money < price or not reachable("ShopButton") then return end
  open_shop()
  tap("SUPERPOWERS")
  buy_power(name)
  close_shop()
  owned[name] = now()
  note("bought " .. name)
end

--- Wall climbing and the rope, each as soon as the purse allows.
local function buy_powers()
  buy_when_affordable("WallClimb", WALL_CLIMB_PRICE)
  buy_when_affordable("Rope", ROPE_PRICE)
end

--- Sees the followed quest's pop-up, its dialogs and any offer after it off, back to play.
local function close_reward()
  wait(1)
  clear_the_screen()
  wait(1)
  clear_the_screen()
  wait_for(function() return time_scale() > 0 end, 3)
end

--- Whether the quest `name` is saved as done; a phone call's quest may be running beside it meanwhile.
local function finished(name)
  return (saved("v1_3_QwestStatus") or ""):find(name) ~= nil
end

--- Prints what was earned and when each thing was bought, and holds the powers to their time.
local function report(pistol_at)
  note("done")
  local function at(seconds) return seconds and string.format("%.1f s", seconds) or "not bought" end
  print(string.format("first %.0f s: %d money earned, %d in the purse, %d experience; the pistol at %.1f s, the rope %s, " ..
    "wall climbing %s", now(), earned, counters.Money, counters.Experience, pistol_at, at(owned.Rope), at(owned.WallClimb)))
  assert(owned.Rope and owned.WallClimb, "a new player has the rope and wall climbing within fifteen minutes")
end

run({ fresh = true, daily_bonus = true, saves = NO_SALES, seed = seed }, function()
  enter_city()
  counters = get("PlayerInfoManager")
  note("in the city")
  wait_for(function() return active("DailyBonus/Calendar") end, 8)
  wait(2.5)
  tap("CLAIM")
  wait_for(function() return time_scale() > 0 end, 3)
  note("daily bonus")

  -- First Patrol as a player follows it, the streets left as they are.
  local manager = quests()
  local ring = quest_start("FirstPatrol").Position
  run_to(function() return ring end, function() return manager.ActiveQwestCount == 1 end, 60, "First Patrol")
  run_to(quest_target, function() return manager.ActiveQwestCount == 0 end, 180, "the end of First Patrol")
  close_advert()
  wait_for(function() return reachable("QuestComplete/View/Card/Buttons/Ok") end, 5)
  tap("QuestComplete/View/Card/Buttons/Ok")
  read_dialogs()
  wait_for(function() return time_scale() > 0 end, 3)
  note("First Patrol done")
  buy_powers() -- the first reward and the daily bonus go a long way

  ring = quest_start("ToolsOfTheTrade").Position
  run_to(function() return ring end, function() return manager.ActiveQwestCount == 1 end, 90, "Tools of the Trade")
  read_dialogs()
  close_advert()
  wait_for(function() return time_scale() > 0 end, 3)
  note("Tools of the Trade begun")
  open_shop()
  tap("WEAPONS")
  tap("Pistol")
  tap("Buy")
  local pistol_at = now()
  settle_the_quest_pistol()
  close_shop()
  read_dialogs()
  note("bought the pistol")
  assert(pistol_at < PISTOL_BY, "a new player has his gun within five minutes")

  -- The walk to the old town along the streets, then the quest's minigun on whoever is in the street there.
  run_to(quest_target, function() return manager.MarkedTaskIndex == 2 end, 240, "the old town")
  note("in the old town")
  while not finished("ToolsOfTheTrade") and now() < POWERS_BY do
    clear_the_screen()
    hunt_on(TOWNSFOLK, "passer-by")
  end
  close_reward()
  note(finished("ToolsOfTheTrade") and "Tools of the Trade done" or "Tools of the Trade still open")
  draw_heaviest_gun()
  buy_powers()
  if owned.Rope and owned.WallClimb then return report(pistol_at) end

  -- Harbour Sweep: the two ports, then the violet punks for the cases they carry.
  ring = quest_start("HarbourSweep").Position
  run_to(function() return ring end, function() return manager.ActiveQwestCount == 1 end, 180, "Harbour Sweep")
  read_dialogs()
  close_advert()
  note("Harbour Sweep begun")
  for task = 1, 2 do
    run_to(quest_target, function() return manager.MarkedTaskIndex == task end, 180, "the port")
    read_dialogs()
  end
  note("both ports checked")
  while not finished("HarbourSweep") and now() < POWERS_BY do
    clear_the_screen()
    buy_powers()
    hunt_on(VIOLET_PUNKS, "violet punk")
  end
  close_reward()
  note(finished("HarbourSweep") and "Harbour Sweep done" or "Harbour Sweep still open")

  -- Then the gangs' money in the streets, until both powers are bought.
  while not (owned.Rope and owned.WallClimb) and now() < POWERS_BY do
    clear_the_screen()
    buy_powers()
    if reachable("MoveStick") then hunt_on(GANGS, "gangster") else frames(10) end
  end
  report(pistol_at)
end)
