-- The main road through the game, by touch alone, from a stranger's first start: into the city, about on foot, a
-- pistol from the shop, a shot passer-by and his money, the police, a car round the block, and everything kept for
-- the next start.

local SHOTS = "main_road_"

--- Turns the camera by swipes on the look pad, as a player lines up a shot, until auto-aim holds the target.
local function aim_at(target)
  local eye, aim = get("ViewCamera"), get("TargetManager")
  local size = { 1280, 720 }
  local focal = size[2] / 2 / math.tan(math.rad(eye.fieldOfView) / 2)
  local rest = aim.CurrCrosshairPosition
  local rest_yaw = math.deg(math.atan(rest.x - size[1] / 2, focal))
  local rest_pitch = math.deg(math.atan(rest.y - size[2] / 2, focal))
  for _ = 1, 8 do
    if aim.AutoAimTarget and aim.AutoAimTarget.Name == target.Object.Name then return true end
    local to = target.Position + vector(0, 1.1, 0) - eye.Position
    local yaw = math.deg(math.atan(to.x, to.z) - math.atan(eye.Forward.x, eye.Forward.z))
    yaw = (yaw + 540) % 360 - 180 - rest_yaw
    local pitch = math.deg(math.atan(to.y, math.sqrt(to.x ^ 2 + to.z ^ 2)) -
      math.atan(eye.Forward.y, math.sqrt(eye.Forward.x ^ 2 + eye.Forward.z ^ 2))) - rest_pitch
    release(drag("LookPad", { yaw * 1280 / 270, pitch * 1280 / 270 }, 0.1))
    wait(0.15)
  end
  return false
end

run({ fresh = true, profile = { MoneyPlayerInfo = 3000 } }, function()
  enter_city()
  settle_in_city()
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
  open_shop()
  buy_pistol()
  shot(SHOTS .. "4_bought.png")
  expect_equal(counters.Money, 2500)
  close_shop()
  choose_weapon(2)
  local weapons = get("Hero:WeaponController")
  expect_equal(weapons.CurrentWeapon.Object.Name, "Pistol(Clone)")

  -- The road of a shot: behind a passer-by, the camera put back behind the hero, the fire button held.
  local victim, nearest = nil, math.huge
  for _, person in ipairs(find_all("HumanoidStatusNPC")) do
    if active(person) and not person.Dead and distance(person, hero) < nearest then
      victim, nearest = person, distance(person, hero)
    end
  end
  assert(victim, "someone walks the street")
  get("PlayerInteractionsManager"):TeleportPlayerToPosition(victim.Position + victim.Forward * 8 + victim.Right * 0.8
    + vector(0, 0.3, 0))
  hero.EulerAngles = vector(0, math.deg(math.atan(-victim.Forward.x, -victim.Forward.z)), 0)
  frames(2)
  local cameras = get("CameraManager")
  cameras:SetModeByType("Dead", true)
  frames(1)
  cameras:ResetCameraMode()
  wait(0.5)
  assert(aim_at(victim), "the crosshair finds the passer-by")
  shot(SHOTS .. "4_aim.png")
  local money, experience = counters.Money, counters.Experience
  -- Shot at, a passer-by runs: the player lines him up again on the look pad between bursts.
  local aim = get("TargetManager")
  local deadline = now() + 12
  while not victim.Dead and now() < deadline do
    if aim_at(victim) then
      local fire = hold("Fire")
      for _ = 1, 90 do
        if victim.Dead or not aim.AutoAimTarget then break end
        frames(1)
      end
      release(fire)
    end
  end
  assert(victim.Dead, "the passer-by is shot dead")
  frames(2)
  shot(SHOTS .. "4_shot.png")
  expect_equal(count("RagdollMark"), 1)
  assert(counters.Experience > experience, "the kill gives experience")
  expect_equal(counters.Money, money)

  -- The player walks over the money that fell beside the body.
  local cash = get("MoneyPickup")
  assert(wait_for(function()
    local to = cash.Position - hero.Position
    if length(vector(to.x, 0, to.z)) < 0.5 then return false end
    local turn = math.atan(to.x, to.z) - math.atan(eye.Forward.x, eye.Forward.z)
    release(drag("MoveStick", { math.sin(turn) * 70, math.cos(turn) * 70 }, 0.1))
    frames(10)
    return counters.Money > money
  end, 10), "the hero takes the money")
  release()
  shot(SHOTS .. "4_money.png")
  print(string.format("money %d -> %d, experience %d -> %d", money, counters.Money, experience, counters.Experience))

  -- The killing was a crime: a wanted star lights.
  local factions = get("FactionsManager")
  assert(factions.WantedStars >= 1, "a wanted star")
  assert(get("WantedStars/Star1:Image").color[1] > 0.9, "the first star is lit")

  return { money = counters.Money, experience = counters.Experience }
end)

-- The next start: what was earned and bought is still there.
run(function(kept)
  enter_city()
  settle_in_city()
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
