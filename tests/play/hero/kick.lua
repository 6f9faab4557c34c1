-- The super kick by touch: its button shows only with 50 stamina and a target close in front; a tap spends the 50 at
-- once, the blow comes half a second later, and the button stays away for three seconds. A parked car, its brakes
-- let off, rolls away from the kick; a street bin is knocked loose and flies.

local function face_and_kick(hero, player, at)
  hero.Position = at
  hero.EulerAngles = vector(0, 0, 0)
  wait(1)
  wait_for(function() return player.Stamina >= 50 end, 20)
  wait(0.2)
  local kick = get("Hero/SuperKick:SuperKick")
  assert(reachable("SuperKick"), "the button shows with something in front")
  tap("SuperKick")
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local hero = get("Hero")
  local player = get("Hero:Player")
  local kick = get("Hero/SuperKick:SuperKick")
  kick.enabled = true

  -- A car parked across the pavement, kicked from the building's side towards the open pavement.
  local spot = vector(-149.7, 0.1, 12.5)
  local car = get("PoolManager"):GetFromPool("@templates/vehicles/saloon", spot, { 0, 0.7071, 0, 0.7071 })
  wait(1)
  hero.Position = car.Object.Position + vector(-0.3, 0.05, 1.9)
  hero.EulerAngles = vector(0, 180, 0)
  wait(1)
  assert(reachable("SuperKick"), "the button shows with a car in front")
  local parked = car.Object.Position
  release(drag("LookPad", { 853, 0 }, 0.5))
  tap("SuperKick")
  wait(0.1)
  expect_near(player.Stamina, 50, 0.5)
  wait(0.6)
  expect_equal(kick.IsInKickState, false)
  wait(0.2)
  shot("hero_kick.png")
  wait(0.5)
  assert(not reachable("SuperKick"), "no second kick within three seconds")
  wait(1)
  local rolled = distance(car.Object.Position, parked)
  assert(rolled > 1.5, "the kicked car rolls away, " .. rolled .. " units")

  -- A street bin on the pavement flies off.
  wait(1.5)
  local bin = spawn("templates/props/street_bin", vector(-148.5, 0.15, 21.2))
  local placed = bin.Position
  face_and_kick(hero, player, vector(-148.5, 0.15, 20))
  expect_equal(kick.IsInKickState, true)
  wait(0.8)
  expect_equal(kick.IsInKickState, false)
  shot("hero_kick_bin.png")
  wait(0.6)
  local flown = distance(bin.Position, placed)
  assert(flown > 2, "the bin is knocked loose and flies, " .. flown .. " units")
end)
