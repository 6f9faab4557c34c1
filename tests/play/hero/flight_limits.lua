-- Flight's speeds and ceiling, by touch, up over the rooftops on a sprint: with the flight speed stat m, the full
-- stick flies at 8 × m forward and 4 × m sideways and a straight sprint at 30 × m; above a height of 100 the danger
-- panel shows and the hero loses 25 health a second, and both stop below it. A trail streams behind him while he flies.

local function flying_speed()
  return length(get("Hero:RigidBody").Velocity)
end

--- Flies a sprint, the stick full forward, the way the view looks until `done`, then lets both go.
local function sprint_until(done)
  local stick = hold("MoveStick")
  drag(stick, { 0, 200 })
  local sprint = hold("Sprint")
  wait_for(done, 10)
  release(sprint)
  release(stick)
end

-- The second flight-speed upgrade, 1.3, and the flight suit that comes with the power, 0.1 more: m = 1.4.
run({ scene = "Game", fresh = true, profile = { SuperFlySpeedMult = 2, GemsPlayerInfo = 200, LvLPlayerInfo = 2 } }, function()
  settle_in_city()
  buy_powers("Flight")
  local hero = get("Hero")
  local player = get("Hero:Player")
  local m = 1.4
  wait(0.5)
  local trail = get("Hero/FlightTrail:ParticleSystem")
  assert(not trail.IsPlaying, "no trail on foot")
  tap("Fly")
  wait_for(function() return player.State == "Fly" end, 1)
  assert(trail.IsPlaying, "a trail streams behind the flying hero")
  -- Up over the rooftops: the view turned up, a sprint climbs the way it looks.
  local look = hold("OnFlyControls/LookPad")
  for _ = 1, 4 do drag(look, { 0, 150 }) end
  assert(get("ViewCamera").Forward.y > 0.8, "looking up")
  sprint_until(function() return hero.Position.y > 85 end)
  for _ = 1, 2 do drag(look, { 0, -150 }) end
  release(look)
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

  -- Up again, past the ceiling, and a hover there.
  assert(not active("Danger/Overlay"), "no danger under the ceiling")
  look = hold("OnFlyControls/LookPad")
  for _ = 1, 4 do drag(look, { 0, 150 }) end
  sprint_until(function() return hero.Position.y > 100.3 end)
  local health, at = player.HealthCurrent, game_time()
  wait(1)
  assert(hero.Position.y > 100, "hovering above the ceiling, at " .. hero.Position.y)
  assert(active("Danger/Overlay"), "the danger panel shows above 100")
  local lost = (health - player.HealthCurrent) / (game_time() - at)
  expect_near(lost, 25, 1)
  shot("hero_flight_danger.png")

  -- Down a little, under it.
  for _ = 1, 8 do drag(look, { 0, -150 }) end
  assert(get("ViewCamera").Forward.y < -0.5, "looking down")
  sprint_until(function() return hero.Position.y < 97 end)
  release(look)
  wait(0.2)
  health = player.HealthCurrent
  wait(1)
  assert(hero.Position.y < 100, "hovering under the ceiling")
  assert(player.HealthCurrent >= health, "no harm below the ceiling")
  assert(not active("Danger/Overlay"), "below the ceiling the panel goes")
  tap("Fly")
  wait_for(function() return not player.IsFlying end, 1)
  assert(not trail.IsEmitting, "the trail stops with the flight")
end)
