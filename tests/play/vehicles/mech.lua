-- The hero climbs into the two-legged mech by touch: it turns to the world's heading and rises, walks on its root
-- motion, takes one quarter turn a press of "TurnRight", fires its arm guns along its front but not 30 degrees off
-- it, and its missile pod either way. The spider has no side-turn buttons.

local function heading(v) return math.deg(math.atan(v.x, v.z)) end

local function turn_between(a, b)
  local d = (b - a) % 360
  if d > 180 then d = d - 360 end
  return d
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local yard = vector(-150, 0, 10) -- the street where play begins
  local mech, body = park_beside_hero({
    template = "bigfoot", body = "DrivableMech", at = yard, hero = vector(-2, 0.15, -10),
    vehicle = vector(2, 0.1, -10), rotation = { 0, 0.3827, 0, 0.9239 }, camera = vector(-6, 3, -8),
    picture = "vehicles_mech_parked.png",
  })
  local interactions = climb_in()
  expect_near(heading(mech.Forward), 0, 1) -- snapped to the world's heading
  wait(2)
  assert(active("Mech/TurnRight") and active("Mech/TurnLeft"), "the big-foot shows its side-turn buttons")
  shot("vehicles_mech_risen.png")

  -- It walks on its animation alone.
  local start = mech.Position
  local stick = hold("Mech/MoveStick")
  drag(stick, { 0, 90 })
  wait(3)
  release(stick)
  wait(0.5)
  local walked = distance(start, mech.Position)
  print(string.format("walked %.1f m in 3 s", walked))
  assert(walked > 4, "it walks")
  shot("vehicles_mech_walking.png")

  -- Holding "TurnRight" turns it a quarter, once, and the view turns with it.
  local view = get("Camera").Object
  local before, looking = heading(mech.Forward), heading(view.Forward)
  local button = hold("Mech/TurnRight")
  wait(3.5)
  release(button)
  wait(0.5)
  local turned = turn_between(before, heading(mech.Forward))
  local swung = turn_between(looking, heading(view.Forward))
  print(string.format("one press of TurnRight turned it %.0f degrees and the view %.0f", turned, swung))
  expect_near(math.abs(turned), 90, 8)
  expect_near(swung, turned, 10)
  shot("vehicles_mech_turned.png")

  -- Its arm guns fire along its front (-Z of the body), not 30 degrees off it.
  local guns = get("MechGunController")
  local front = mech.Forward * -1
  local off = vector(front.x * math.cos(math.rad(30)) - front.z * math.sin(math.rad(30)), 0,
                     front.x * math.sin(math.rad(30)) + front.z * math.cos(math.rad(30)))
  assert(guns:DirectionPermittedForShooting(front), "the guns fire along its front")
  assert(not guns:DirectionPermittedForShooting(off), "but not 30 degrees off it")
  -- And so they do by touch: "Fire" with the view along its front shoots, with the view swung aside it does not.
  local arms = {}
  for _, gun in ipairs(find_all("RangedWeapon")) do
    if active(gun) and distance(gun, mech) < 10 then arms[#arms + 1] = gun end
  end
  assert(#arms >= 2, "the mech carries its two arm guns")
  local function last_shot()
    local latest = 0
    for _, gun in ipairs(arms) do latest = math.max(latest, gun.lastAttackTime) end
    return latest
  end
  local before_fire = last_shot()
  local fire = hold("Mech/Fire")
  wait(0.6)
  release(fire)
  assert(last_shot() > before_fire, "the arm guns fire along its front")
  local pad = hold("Mech/LookPad")
  drag(pad, { 260, 0 }, 0.3)
  release(pad)
  wait(0.5)
  local aside = math.abs(turn_between(heading(front), heading(get("Camera").Object.Forward)))
  print(string.format("the view swung %.0f degrees off the mech's front", aside))
  assert(aside > 28 and aside < 150, "the view looks well aside")
  before_fire = last_shot()
  fire = hold("Mech/Fire")
  wait(0.6)
  release(fire)
  expect_equal(last_shot(), before_fire)
  local launch = hold("Mech/Fire2")
  wait(0.2)
  release(launch)
  local missile = wait_for(function() return find("HomingMissile(Clone)") end, 2)
  assert(missile, "the pod launches a missile")
  wait(0.3)
  shot("vehicles_mech_missile.png")

  tap("GetOutButton", 6)
  wait_for(function() return not interactions.inVehicle end, 4)
  wait(3)
  assert(not body.HasGunController, "the guns go back with the hero")
  assert(not mech:find("MechAnimationController").AnimatorEnabled, "knelt, its pose freezes")
  shot("vehicles_mech_knelt.png")
end)

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local yard = vector(-150, 0, 10)
  local spider = park_beside_hero({
    template = "spider", at = yard, hero = vector(-2, 0.15, -10), vehicle = vector(2, 0.1, -10),
  })
  local interactions = climb_in()
  wait(2)
  assert(not active("Mech/TurnRight") and not active("Mech/TurnLeft"), "the spider shows no side-turn buttons")
  local start = spider.Position
  local stick = hold("Mech/MoveStick")
  drag(stick, { 0, 90 })
  wait(2.5)
  release(stick)
  print(string.format("the spider scuttled %.1f m", distance(start, spider.Position)))
  assert(distance(start, spider.Position) > 3, "the spider walks")
  local rockets = hold("Mech/Fire2")
  wait(0.2)
  release(rockets)
  assert(wait_for(function() return find("Rocket(Clone)") end, 2), "its rack fires a rocket")
  wait(0.2)
  shot("vehicles_spider_firing.png")
end)

run({ scene = "Game" }, function()
  wait(1)
  local interactions = get("PlayerInteractionsManager")
  local slipway = vector(396, 0.15, -162) -- the top of the docks' ramp into the sea, along +x
  interactions:TeleportPlayerToPosition(slipway + vector(-4, 0.2, 2.5))
  wait(1.5)
  -- Entering turns it to the world's heading (its front, -Z, faces south); a quarter turn left faces the sea.
  local mech = get("PoolManager"):GetFromPool("@templates/vehicles/bigfoot", slipway + vector(-2, 0.1, 0), { 0, 0, 0, 1 })
  local body = mech:find("DrivableMech")
  wait(1)
  climb_in()
  wait(2)
  local button = hold("Mech/TurnLeft")
  wait(2)
  release(button)
  wait(0.5)
  local stick = hold("Mech/MoveStick")
  drag(stick, { 0, 90 })
  wait_for(function() return not interactions.inVehicle end, 25)
  release(stick)
  assert(body.DeepInWater, "it walked into deep water")
  assert(not interactions.inVehicle, "and deep water puts the hero out of the mech")
  wait(2)
  assert(not body.HasGunController, "its guns go back with him")
  shot("vehicles_mech_deep_water.png")
end)
