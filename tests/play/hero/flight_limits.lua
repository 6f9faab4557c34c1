-- Flight's speeds and ceiling, by touch over the rooftops: with the flight speed stat m, the full stick flies at 8 × m
-- forward and 4 × m sideways and a straight sprint at 30 × m; above a height of 100 the danger panel shows and the hero
-- loses 25 health a second, and both stop below it. A trail streams behind him while he flies.

local function flying_speed()
  return length(get("Hero:RigidBody").Velocity)
end

-- The second flight-speed upgrade, 1.3, and the flight suit that comes with the power, 0.1 more: m = 1.4.
run({ scene = "Game", fresh = true, profile = { SuperFlySpeedMult = 2, GemsPlayerInfo = 200, LvLPlayerInfo = 2 } }, function()
  settle_in_city()
  open_shop()
  tap("SUPERPOWERS")
  buy_power("Flight")
  close_shop()
  local hero = get("Hero")
  local player = get("Hero:Player")
  local m = 1.4
  wait(0.5)
  local trail = get("Hero/FlightTrail:ParticleSystem")
  assert(not trail.IsPlaying, "no trail on foot")
  tap("Fly")
  wait_for(function() return player.State == "Fly" end, 1)
  assert(trail.IsPlaying, "a trail streams behind the flying hero")
  hero.Position = vector(hero.Position.x, 95, hero.Position.z)
  wait(0.5)

  local stick = hold("MoveStick")
  drag(stick, { 0, 200 })
  wait(1)
  expect_near(flying_speed(), 8 * m, 0.3 * m)
  drag(stick, { 200, -200 })
  wait(1)
  expect_near(flying_speed(), 4 * m, 0.2 * m)
  local right = get("ViewCamera").Right
  local v = get("Hero:RigidBody").Velocity
  assert((v.x * right.x + v.z * right.z) / length(v) > 0.95, "the stick to the right flies to the right")
  drag(stick, { -200, 200 })
  local sprint = hold("Sprint")
  wait(1.5)
  expect_near(flying_speed(), 30 * m, 1 * m)
  shot("hero_flight_sprint.png")
  release(sprint)
  release(stick)
  wait(0.5)

  assert(not active("Danger/Overlay"), "no danger under the ceiling")
  hero.Position = vector(hero.Position.x, 101, hero.Position.z)
  frames(2)
  local health, at = player.HealthCurrent, game_time()
  wait(1)
  assert(active("Danger/Overlay"), "the danger panel shows above 100")
  local lost = (health - player.HealthCurrent) / (game_time() - at)
  expect_near(lost, 25, 1)
  shot("hero_flight_danger.png")
  hero.Position = vector(hero.Position.x, 98, hero.Position.z)
  wait(0.2)
  health = player.HealthCurrent
  wait(1)
  assert(player.HealthCurrent >= health, "no harm below the ceiling")
  assert(not active("Danger/Overlay"), "below the ceiling the panel goes")
  tap("Fly")
  wait_for(function() return not player.IsFlying end, 1)
  assert(not trail.IsEmitting, "the trail stops with the flight")
end)
