-- A new player's first quarter of an hour, by touch, watching no advert and buying no gems: the daily bonus, the
-- first quest, Tools of the Trade with the pistol it pays for and its massacre, Harbour Sweep's ports and the violet
-- punks' cases, then the gangs of the streets for what they drop, until the rope and wall climbing are his. The pistol
-- must be his within five minutes of the launch and both powers within fifteen. The hero goes about by the stick and
-- the sprint button and fights by the look pad and the fire button; nobody is moved or taken away by code. The purse
-- is printed as it changes, and at the end what was earned and when each thing was bought. It is a long run of its
-- own, not one of `./test soak`'s.
-- Usage: build/vigil-drive tests/soak/first_quarter_hour.lua [SEED]

local seed = tonumber((...)) or 1
local PISTOL_BY, POWERS_BY = 5 * 60, 15 * 60
local ROPE_PRICE, WALL_CLIMB_PRICE = 2000, 1000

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

--- Heals from the kit button when hurt, while kits are owned.
local function patch_up()
  local hero = get("Hero:Player")
  local kits = tonumber(get("HealthKitButton/Count/Amount:Text").text) or 0
  if kits > 0 and hero.Health.Current < hero.Health.Max * 0.4 and reachable("HealthKitButton") then
    tap("HealthKitButton")
  end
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
  return (weapon == nil or weapon.Object.Name == "Fists") and 1.5 or 40
end

--- Whoever has just hit the hero from close by and still stands, unless it is `besides`: he is seen to first.
local function assailant(besides)
  local owner = get("Hero:Player").LastHitOwner
  local status = owner and owner.Object:find("HumanoidStatusNPC")
  if status and status ~= besides and active(status) and not status.Dead and distance(status, get("Hero")) < 8 then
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
    patch_up()
    local attacker = not fending and assailant(victim)
    if attacker then
      hunt(attacker, true)
    elseif not reachable("MoveStick") then
      frames(10)
    elseif distance(victim, get("Hero")) > striking_distance() then
      step_towards(victim.Position, 0.3)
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
    assert(now() < deadline, "the hero did not get to " .. what)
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

local TOWNSFOLK = function(faction) return faction:find("^Civilian") ~= nil end
local VIOLET_PUNKS = function(faction) return faction == "Yakuza" end
local GANGS = function(faction) return faction == "Gangster" or faction == "Yakuza" end

local last = -1
--- The nearest of `factions` is hunted; with none of them near, the hero runs to where one is.
local function hunt_on(factions, what)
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
  wait_for(function() return dialog_showing() end, 2) -- Nadia has a word over the shop, then the pistol takes a slot
  read_dialogs()
  frames(30)
  if active("WeaponSlots") then
    wait(0.4)
    tap("Sidearm")
    wait_for(function() return not active("WeaponSlots") end, 2)
  end
  close_shop()
  read_dialogs()
  note("bought the pistol")
  assert(pistol_at < PISTOL_BY, "a new player has his gun within five minutes")

  -- The walk to the old town along the streets, then the quest's minigun on whoever is in the street there.
  run_to(quest_target, function() return manager.MarkedTaskIndex == 2 end, 240, "the old town")
  note("in the old town")
  while manager.ActiveQwestCount == 1 and now() < POWERS_BY do
    clear_the_screen()
    hunt_on(TOWNSFOLK, "passer-by")
  end
  close_reward()
  note(manager.ActiveQwestCount == 0 and "Tools of the Trade done" or "Tools of the Trade still open")
  draw_heaviest_gun()
  buy_powers()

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
  while manager.ActiveQwestCount == 1 and now() < POWERS_BY do
    clear_the_screen()
    buy_powers()
    hunt_on(VIOLET_PUNKS, "violet punk")
  end
  close_reward()
  note(manager.ActiveQwestCount == 0 and "Harbour Sweep done" or "Harbour Sweep still open")

  -- Then the gangs' money in the streets, until both powers are bought.
  while not (owned.Rope and owned.WallClimb) and now() < POWERS_BY do
    clear_the_screen()
    buy_powers()
    if reachable("MoveStick") then hunt_on(GANGS, "gangster") else frames(10) end
  end
  note("done")
  local function at(seconds) return seconds and string.format("%.1f s", seconds) or "not bought" end
  print(string.format("first %.0f s: %d money earned, %d in the purse, %d experience; the pistol at %.1f s, the rope %s, " ..
    "wall climbing %s", now(), earned, counters.Money, counters.Experience, pistol_at, at(owned.Rope), at(owned.WallClimb)))
  assert(owned.Rope and owned.WallClimb, "a new player has the rope and wall climbing within fifteen minutes")
end)
