-- Falls, by touch: walking off a roof 15 high lands at about 17 a second, which hurts by (v - 10)^2 x mass / 75 and
-- knocks the hero down as a ragdoll that gets up where it lay. With the super landing bought and put on in the shop,
-- the same fall costs nothing.

local function walk_off_the_roof(hero, controller)
  place_in_yard(0, 15, -20)
  assert(controller.AnimOnGround, "standing on the roof")
  local stick = hold("MoveStick")
  drag(stick, { 0, 70 })
  wait_for(function() return not controller.AnimOnGround end, 3)
  release(stick)
  local fastest = 0
  local glided = false
  -- The landing is judged by the fall speed sampled last in the air; what it costs is what health loses as the
  -- hero lands (a contact on the way down may cost more before).
  local sampled, before = 0, hero.HealthCurrent
  wait_for(function()
    fastest = math.max(fastest, -get("Hero:RigidBody").Velocity.y)
    glided = glided or controller.IsGliding
    if controller.AnimOnGround then return true end
    sampled, before = math.abs(controller.FallVelocity.y), hero.HealthCurrent
  end, 5)
  return fastest, glided, sampled, before - hero.HealthCurrent
end

run({ scene = "HeroYard", fresh = true, size = { 1280, 720 } }, function()
  local hero, controller = ready_in_yard()
  local health = hero.HealthCurrent
  local fastest, glided, sampled, landing_cost = walk_off_the_roof(hero, controller)
  assert(fastest > 15 and fastest < 19, "the landing speed from 15 up, not " .. fastest)
  assert(glided, "a long fall glides")
  wait_for(function() return hero.currentRagdoll ~= nil end, 2)
  shot("hero_fall_ragdoll.png")
  expect_equal(hero.LastDamageType, "Collision")
  assert(sampled > 10, "a landing over the threshold, at " .. sampled)
  expect_near(landing_cost, (sampled - 10) ^ 2 * get("Hero:RigidBody").mass / 75, 0.01)
  expect_equal(get("ThirdPersonBig:ThirdPersonConfigBIG").CurrentMode, "Ragdoll")
  local lying = hero.currentRagdoll:find("hips").Position
  wait_for(function() return hero.currentRagdoll == nil and get("Hero").IsActive end, 15)
  assert(distance(get("Hero").Position, lying) < 1.5, "up where it lay")
  wait(2)
  shot("hero_fall_up.png")
  assert(not hero.Dead)
end)

local rich = { MoneyPlayerInfo = 10000, LvLPlayerInfo = 6 }

run({ scene = "HeroYard", fresh = true, size = { 1280, 720 }, profile = rich }, function()
  local hero, controller = ready_in_yard()
  buy_powers("SuperLanding")
  assert(controller.useSuperheroLandings, "the bought landing is on")
  local health = hero.HealthCurrent
  local _, _, sampled = walk_off_the_roof(hero, controller)
  assert(sampled > 10, "a landing that would hurt, at " .. sampled)
  wait(1)
  expect_equal(hero.HealthCurrent, health)
  assert(hero.currentRagdoll == nil, "a superhero landing keeps the hero standing")
  shot("hero_superhero_landing.png")
end)
