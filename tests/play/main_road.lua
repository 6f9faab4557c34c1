-- The main road through the game, by touch alone, from a stranger's first start: into the city, about on foot, a
-- pistol from the shop, a shot passer-by and his money, the police, a car round the block, and everything kept for
-- the next start.

-- What every stopwatch reads, in milliseconds: a slower device, such as an emulated one, picks a lower quality.
-- The world's random draws follow the seed; another plays the same road through a different day in the city.
local work_ms, seed = ...
local WORK_MS, SEED = tonumber(work_ms) or 1, tonumber(seed) or 4
local SHOTS = "main_road_" .. SEED .. "_"

--- Under fire, a player heals when hurt: the health-kit button, which opens the shop on the kits while none is owned,
--- where he buys two. Returns whether he went into the shop, for which he took his thumbs off the controls.
local function patch_up()
  if get("Hero:Player").HealthCurrent > 50 or not reachable("HealthKitButton") then return false end
  tap("HealthKitButton")
  frames(20)
  if not active("ShopScreen") then return false end
  wait(0.6)
  tap("HealthKit")
  tap("Buy")
  wait(0.3)
  tap("Buy")
  wait(0.3)
  close_shop()
  tap("HealthKitButton")
  return true
end

--- A vehicle standing in the car's way within `reach` units ahead, or nil.
local function in_the_way(car, reach)
  local forward = car.Forward
  for _, other in ipairs(find_all("DrivableVehicle")) do
    local to = other.Position - car.Position
    local ahead, aside = to.x * forward.x + to.z * forward.z, math.abs(to.x * forward.z - to.z * forward.x)
    if active(other) and ahead > 1 and ahead < reach and aside < 2.6 and other.Speed < 5 then return other end
  end
end

--- Drives the hero's car through the points in turn on the car's touch controls: the steering wheel turned by a
--- thumb, the gas and brake pedals held by the other, slowing for the turns, pulling out round whatever stands in the
--- lane, and backing off whatever it runs into.
local function drive_through(body, points)
  local car = body.Object
  local wheel = steering_wheel()
  local finger, held, stuck = nil, nil, 0
  local function pedal(new) -- the pedal under the thumb, if any
    if held ~= new then
      if finger then release(finger) end
      finger, held = new and hold(new), new
    end
  end
  for i, point in ipairs(points) do
    local deadline = now() + 60
    while true do
      local to = point - car.Position
      local left = length(vector(to.x, 0, to.z))
      if left < 5 then break end
      assert(now() < deadline, "the car is lost on the way to point " .. i)
      local aim, limit = point, (left < 35) and 18 or 45
      local blocker = left > 12 and in_the_way(car, 14)
      if blocker then -- out into the other lane, past its left side
        aim = blocker.Position - car.Right * 3.4 + car.Forward * 4
        limit = 15
      end
      to = aim - car.Position
      local off = math.deg(math.atan(to.x, to.z) - math.atan(car.Forward.x, car.Forward.z))
      off = (off + 540) % 360 - 180
      wheel.to(math.max(-1, math.min(1, off / 25)))
      if math.abs(off) > 30 then limit = 18 end
      pedal(body.Speed < limit - 3 and "Gas" or body.Speed > limit + 5 and "Brake" or nil)
      frames(3)
      if patch_up() then -- back from the shop, the thumbs take the wheel and the pedal again
        pedal(nil)
        wheel.release()
        wheel = steering_wheel()
      end
      stuck = held == "Gas" and body.Speed < 1 and stuck + 1 or 0
      if stuck > 20 then -- against a post or a car: back off with the wheel the other way
        wheel.to(off > 0 and -1 or 1)
        pedal("Brake")
        wait(1.5)
        pedal(nil)
        stuck = 0
      end
    end
  end
  wheel.to(0)
  pedal("Brake")
  wait_for(function() return body.Speed < 2 end, 10)
  pedal(nil)
  wheel.release()
end

--- Pushes the stick towards a point for a moment, as a player steers the hero on foot: held over a few strides
--- while the goal is far, a short push near it.
local function step_towards(where)
  local hero, eye = get("Hero:Player"), get("ViewCamera")
  local to = where - hero.Position
  local turn = math.atan(to.x, to.z) - math.atan(eye.Forward.x, eye.Forward.z)
  local far = distance(hero.Position, where) > 4
  local stick = drag("MoveStick", { math.sin(turn) * 70, math.cos(turn) * 70 }, far and 0.2 or 0.1)
  if far then wait(0.6) end
  release(stick)
  frames(10)
end

--- The turn of the view, in degrees of yaw and pitch, that brings the crosshair onto a point.
local function aim_error(point)
  local eye, aim = get("ViewCamera"), get("TargetManager")
  local size = { 1280, 720 }
  local focal = size[2] / 2 / math.tan(math.rad(eye.fieldOfView) / 2)
  local rest = aim.CurrCrosshairPosition
  local to = point - eye.Position
  local yaw = math.deg(math.atan(to.x, to.z) - math.atan(eye.Forward.x, eye.Forward.z))
  yaw = (yaw + 540) % 360 - 180 - math.deg(math.atan(rest.x - size[1] / 2, focal))
  local pitch = math.deg(math.atan(to.y, math.sqrt(to.x ^ 2 + to.z ^ 2)) -
    math.atan(eye.Forward.y, math.sqrt(eye.Forward.x ^ 2 + eye.Forward.z ^ 2)))
  return yaw, pitch - math.deg(math.atan(rest.y - size[2] / 2, focal))
end

local PIXELS_PER_DEGREE = 1280 / 270 -- a swipe across the screen turns the view by 270 degrees

--- Turns the camera with a thumb on the look pad, as a player lines up a shot, following the target as he walks,
--- until auto-aim holds him.
local function aim_at(target)
  local aim = get("TargetManager")
  local thumb = hold("LookPad")
  local deadline, was = now() + 4, target.Position
  while now() < deadline do
    if aim.AutoAimTarget and distance(aim.AutoAimTarget, target.Object) < 0.1 then break end
    local ahead = (target.Position - was) * 20 -- where he walks to in the third of a second the view takes to follow
    was = target.Position
    local yaw, pitch = aim_error(target.Position + ahead + vector(0, 1.1, 0))
    drag(thumb, { yaw * PIXELS_PER_DEGREE * 0.2, pitch * PIXELS_PER_DEGREE * 0.2 }, 1 / 60)
    frames(1)
  end
  release(thumb)
  return aim.AutoAimTarget ~= nil and distance(aim.AutoAimTarget, target.Object) < 0.1
end

--- Holds the fire button, the finger on it keeping `target` under the crosshair as he moves, while the other thumb
--- runs the hero after him, until he falls or `seconds` pass; `meanwhile` is called every frame. Returns whether he
--- fell.
local function shoot_down(target, seconds, meanwhile)
  local hero = get("Hero:Player")
  local function fallen() return target.Dead or not active(target) end -- the dead go back to their pool at once
  local fire, legs = hold("Fire"), thumb_on_stick()
  local deadline = now() + seconds
  while not fallen() and now() < deadline do
    local yaw, pitch = aim_error(target.Position + vector(0, 1.1, 0))
    drag(fire, { yaw * PIXELS_PER_DEGREE * 0.6, pitch * PIXELS_PER_DEGREE * 0.6 }, 1 / 60)
    local way = distance(target, hero) > 7 and way_along_streets(hero.Position, target.Position) -- round corners too
    legs.towards(way and way[1] or nil)
    if meanwhile then meanwhile() end
    frames(1)
  end
  local fell = fallen()
  release(fire)
  legs.release()
  return fell
end

-- A stranger's first start, with money to spend and no sales today seeded: the consent, the benchmark, the privacy
-- panel and what's new in the menu, the level list, and the city.
run({ fresh = true, seed = SEED, date = "2030-06-15T09:00:00+00:00", saves = NO_SALES, work_ms = WORK_MS,
      profile = { MoneyPlayerInfo = 3000 } }, function()
  enter_city(90, SHOTS .. "0_")
  shot(SHOTS .. "1_city.png")
  local hero = get("Hero:Player")
  local eye = get("ViewCamera")
  assert(distance(eye, hero) < 8, "the camera stands behind the hero")

  -- A jump where play begins, a swipe that turns the camera, and the stick and the sprint button towards the road:
  -- the camera keeps up.
  local ground = hero.Position.y
  tap("Jump")
  local top = ground
  wait_for(function() top = math.max(top, hero.Position.y); return top > ground + 2 end, 1.5)
  shot(SHOTS .. "2_jump.png")
  assert(top > ground + 2, "the hero jumps, rising " .. (top - ground))
  wait(1.5)

  local facing = eye.Forward
  release(drag("LookPad", { 300, 0 }, 0.5))
  wait(0.5)
  local turned = math.deg(math.acos(math.max(-1, math.min(1, facing.x * eye.Forward.x + facing.z * eye.Forward.z))))
  assert(turned > 30, "a swipe on the look pad turns the camera, by " .. turned)
  shot(SHOTS .. "2_turned.png")

  local start = hero.Position
  local stick = drag("MoveStick", { 0, 70 }, 0.2)
  wait(2)
  release(stick)
  local walked = distance(hero.Position, start)
  assert(walked > 4, "the stick walks the hero, not " .. walked)
  assert(distance(eye, hero) < 8, "the camera follows the walk")

  start = hero.Position
  local sprint = hold("Sprint")
  wait(2)
  expect_equal(hero.State, "Sprint")
  shot(SHOTS .. "2_sprint.png")
  release(sprint)
  local sprinted = distance(hero.Position, start)
  assert(sprinted > 6, "the sprint runs on, " .. sprinted .. " in two seconds")
  assert(distance(eye, hero) < 10, "the camera follows the sprint")
  wait(0.6)

  -- The city wakes: cars drive their lanes and people walk the pavements.
  local traffic = get("TrafficManager")
  wait_for(function() return traffic.currentVehicleCount >= 4 and traffic.currentPedestrianCount >= 4 end, 25)
  wait(3)
  local moving = 0
  for _, driver in ipairs(find_all("TrafficDriver")) do
    if active(driver) and driver.Speed > 2 then moving = moving + 1 end
  end
  assert(moving >= 2, moving .. " cars drive")
  local people = {}
  for _, person in ipairs(find_all("HumanoidStatusNPC")) do
    if active(person) then people[#people + 1] = { person, person.Position } end
  end
  wait(2)
  local walking = 0
  for _, seen in ipairs(people) do
    if active(seen[1]) and distance(seen[1], seen[2]) > 1 then walking = walking + 1 end
  end
  assert(walking >= 2, walking .. " people walk")
  shot(SHOTS .. "3_city_awake.png")
  print(string.format("%d cars, %d driving; %d people, %d walking", traffic.currentVehicleCount, moving,
    traffic.currentPedestrianCount, walking))

  -- The road of a purchase: the pistol from the shop into the sidearm slot, and from the weapon panel into the hand.
  local counters = get("PlayerInfoManager")
  local wealth = counters.Money
  open_shop()
  buy_pistol()
  shot(SHOTS .. "4_bought.png")
  assert(counters.Money < wealth, "the pistol is paid for")
  print(string.format("the pistol cost %d", wealth - counters.Money))
  close_shop()
  choose_weapon(2)
  local weapons = get("Hero:WeaponController")
  expect_equal(weapons.CurrentWeapon.Object.Name, "Pistol(Clone)")

  -- The road of a shot: the hero runs up to the nearest passer-by in his street, and the look pad swipes the crosshair
  -- onto him. A townsman, whom the police stand by: a gang member's death is a lesser crime and lights no star on its
  -- own.
  local function nearest_townsman()
    local found, nearest = nil, math.huge
    for _, person in ipairs(find_all("HumanoidStatusNPC")) do
      local townsman = tostring(person.Faction):find("^Civilian")
      local seen = in_one_street(person.Position, hero.Position)
      if active(person) and townsman and seen and not person.Dead and distance(person, hero) < nearest then
        found, nearest = person, distance(person, hero)
      end
    end
    return found
  end
  local victim
  assert(wait_for(function()
    victim = nearest_townsman()
    return victim
  end, 20), "someone walks the street")
  -- He keeps off the house fronts, where a scaffold may stand in the way, and steps out into the road for a moment
  -- when something holds him up.
  local legs, deadline = thumb_on_stick(true), now() + 40
  local was, check_at = hero.Position, now() + 2
  repeat
    assert(now() < deadline, "the hero runs up to a passer-by")
    -- Gone home, or round a corner: the next one.
    if not active(victim) or victim.Dead or not in_one_street(victim.Position, hero.Position) then
      victim = nearest_townsman()
    end
    if now() > check_at then
      if distance(hero.Position, was) < 1 then
        legs.towards(out_into_the_road(hero.Position))
        wait(0.6)
      end
      was, check_at = hero.Position, now() + 2
    end
    legs.towards(victim and clear_of_fronts(hero.Position, victim.Position))
    frames(1)
  until victim and distance(victim, hero) < 8
  legs.release()
  wait(0.5)
  assert(aim_at(victim), "the crosshair finds the passer-by")
  shot(SHOTS .. "4_aim.png")
  local money, experience = counters.Money, counters.Experience
  -- The first shot is a crime, and a patrol car may reach the hero while he is still about his business: where it
  -- stopped is taken the frame its officer gets out.
  local patrol, stopped_at
  local function watch_patrol()
    if stopped_at then return end
    for _, siren in ipairs(find_all("PoliceSiren")) do
      local pilot = active(siren) and siren.Object:find("Autopilot")
      if pilot then
        patrol = siren
        if pilot.DriverExit then -- measured as the patrol measures it, between the two bodies, along the ground
          local from, to = siren.Object:find("RigidBody").Position, get("Hero:RigidBody").Position
          stopped_at = length(vector(from.x - to.x, 0, from.z - to.z))
        end
      end
    end
  end
  -- Shot at, a passer-by runs; he is caught in a moment, for the police forget the first shot 20 s on.
  assert(shoot_down(victim, 15, watch_patrol), "the passer-by is shot dead")
  frames(2)
  shot(SHOTS .. "4_shot.png")
  expect_equal(count("RagdollMark"), 1)
  assert(counters.Experience > experience, "the kill gives experience")
  expect_equal(counters.Money, money)
  -- The killing was a crime: a wanted star lights at once.
  local factions = get("FactionsManager")
  assert(factions.WantedStars >= 1, "a wanted star")
  frames(2)
  assert(get("WantedStars/Star1:Image").color[1] > 0.9, "the first star is lit")

  -- The player walks over the money that fell beside the body.
  local cash = get("MoneyPickup")
  assert(wait_for(function()
    step_towards(cash.Position)
    watch_patrol()
    return counters.Money > money
  end, 10), "the hero takes the money")
  release()
  shot(SHOTS .. "4_money.png")
  print(string.format("money %d -> %d, experience %d -> %d", money, counters.Money, experience, counters.Experience))

  -- Wanted, the hero stands in the street: traffic sends a patrol car, which stops beside him while the star still
  -- shines, and the officer gets out.
  assert(wait_for(function()
    watch_patrol()
    return stopped_at
  end, 25), patrol and "the patrol car reaches the hero" or "traffic sends a patrol car")
  print(string.format("a patrol car stopped %.1f m from the hero", stopped_at))
  -- It stops within 20 m; the hero, still about his business, may have taken a step since.
  assert(stopped_at < 21, "the patrol car stops beside the hero")
  assert(factions.WantedStars >= 1, "it comes while the hero is wanted")
  wait(1)
  shot(SHOTS .. "5_police.png")

  -- The officer who got out opens fire, and the hero makes off in the patrol car he left, round a block.
  local interactions = get("PlayerInteractionsManager")
  local car = patrol.Object
  while not car:find("DrivableCar") do car = car.Parent end
  local body = walk_up_and_get_in(car, patch_up)
  shot(SHOTS .. "6_in_car.png")
  -- Back in the lane abreast of where it stood, at the kerb or perhaps across a corner.
  local start = car.Position
  local way = round_the_block(car)
  drive_through(body, way)
  local last_leg = way[#way] - way[#way - 1]
  local along = vector(last_leg.x, 0, last_leg.z) * (1 / length(vector(last_leg.x, 0, last_leg.z)))
  local moved = car.Position - start
  local ahead, aside = moved.x * along.x + moved.z * along.z, math.abs(moved.x * along.z - moved.z * along.x)
  print(string.format("round the block: back %.1f m on from where it stood, %.1f m aside", ahead, aside))
  assert(math.abs(ahead) < 10, "round the block and back")
  shot(SHOTS .. "6_round.png")
  tap("GetOutButton", 6)
  wait_for(function() return not interactions.inVehicle end, 3)
  wait_for(function() return get("Hero:Player").enabled and hero.Parent == nil end, 4)
  assert(distance(hero, car) < 4, "the hero stands beside the car")
  wait(1)
  shot(SHOTS .. "6_out.png")

  return { money = counters.Money, experience = counters.Experience }
end)

-- The next start: what was earned and bought is still there.
run(function(kept)
  enter_city()
  local counters = get("PlayerInfoManager")
  expect_equal(counters.Money, kept.money)
  expect_equal(counters.Experience, kept.experience)
  local weapons = get("Hero:WeaponController")
  assert(weapons.WeaponSet.Slots[3].WeaponPrefab, "the pistol is in its slot again")
  choose_weapon(2)
  expect_equal(weapons.CurrentWeapon.Object.Name, "Pistol(Clone)")
  open_shop()
  shot(SHOTS .. "7_kept.png")
  assert(sees(tostring(kept.money)), "the shop shows the money kept")
  close_shop()
end)
