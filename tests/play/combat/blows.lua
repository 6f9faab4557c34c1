-- A punch that lands shows more than a shot does: on a passer-by a splash of blood, taken from its pool at the point
-- struck and put back five seconds later; on a robot a shower of sparks and no blood at all.

local function spawn_ahead(hero, template, forward)
  local feet = hero.Position + hero.Object.Forward * forward
  return spawn(template, feet, vector(0, hero.Object.EulerAngles.y + 180, 0)):find("HumanoidStatusNPC")
end

--- Holds fire until the victim is hurt, and returns the game time of the blow.
local function punch(victim)
  local full = victim.Health.Current
  local finger = hold("Fire")
  wait_for(function() return victim.Health.Current < full end, 3)
  release(finger)
  return game_time()
end

run({ scene = "Game", fresh = true, saves = NO_SALES }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  wait(0.5)
  local hero = get("Hero:Player")
  local clerk = spawn_ahead(hero, "templates/city/npc/clerk", 0.9)
  local struck = punch(clerk)
  frames(1)
  local splash = get("blood_splash(Clone)")
  assert(active(splash), "a splash of blood where the fist landed")
  assert(distance(splash, clerk.Position + vector(0, 1, 0)) < 1.2, "at the point struck")
  assert(get("blood_splash(Clone)/Drops:ParticleSystem").ParticleCount > 0, "its drops fly")
  expect_equal(get("BlowSparks/Shower:ParticleSystem").ParticleCount, 0)
  shot("combat_blow_blood.png")
  wait_for(function() return not active(splash) end, 7)
  expect_near(game_time() - struck, 5, 0.2)
  destroy(clerk.Object)
  wait(1)

  local robot = spawn_ahead(hero, "templates/city/npc/robot", 1.2)
  wait(0.5)
  local splashes = count("blood_splash(Clone)")
  punch(robot)
  frames(1)
  assert(get("BlowSparks/Shower:ParticleSystem").ParticleCount > 0, "sparks fly off the robot")
  assert(distance(get("BlowSparks"), robot.Position) < 3, "where it was struck")
  expect_equal(count("blood_splash(Clone)"), splashes)
  expect_equal(get("BloodHitEffect/Drops:ParticleSystem").ParticleCount, 0)
  shot("combat_blow_sparks.png")
end)
