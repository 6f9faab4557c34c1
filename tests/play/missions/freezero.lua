-- Freezero's glacier: the frost giant's own state graph takes the hero as its target, his volleys of ice fly, and a
-- player with an assault rifle beats him; falling after the win loses nothing. Losing first: a death in the arena opens the defeat window, whose retry
-- offers the same mission again, with a boss at full health.

local start = vector(50, 0.15, -312)

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 20000, LvLPlayerInfo = 6 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  wait(0.5)
  take_up_rifle(4)

  local hero = get("Hero")
  local manager = get("MissionManager:MissionManager")
  hero.Position = start + vector(0, 0, -1)
  wait_for(function() return active("MissionStart") end, 3)
  wait(0.6)
  assert(sees("Freezero") and sees("20 gems") and sees("2 upgrade points"), "the offer names the frost giant and its rewards")
  tap("Accept")
  wait_for(function() return active("BossBar") end, 6)
  local giant = get("Freezero(Clone):FreezeroBoss")
  expect_equal(giant.Target, get("Hero:Player"))
  wait(1)
  expect_equal(giant.CurrentStateName, "Strike")
  assert(get("Freezero(Clone)/Feet/Ray:GroundSensor").IsGrounded, "the giant stands on the glacier")

  -- The hero stands in the open and lets the ice hit him until he falls, declining every offer of help: that is a
  -- defeat, and nothing is paid.
  local gems = get("PlayerInfoManager").Gems
  local player = get("Hero:Player")
  assert(wait_for(function()
    if reachable("No") then tap("No") end
    return player.Dead
  end, 120), "the giant's ice brings the hero down")
  assert(not active("MissionDefeat"), "the defeat waits for the hero to come to")
  wait_for(function()
    if reachable("No") then tap("No") end
    return active("MissionDefeat")
  end, 30)
  assert(not player.Dead, "the defeat window opens after the hero has come to")
  expect_equal(time_scale(), 0)
  frames(2)
  expect_equal(manager.State, "Inactive")
  assert(not find("Freezero(Clone)"), "the giant goes with the arena")
  expect_equal(get("PlayerInfoManager").Gems, gems)
  expect_equal(saved("mission_freezero"), nil)
  wait(0.6)
  assert(not active("RadioPanel"), "the city's HUD comes back without the car radio's panel")
  shot("mission_defeat.png")
  tap("Retry")
  wait_for(function() return active("MissionStart") end, 2)
  assert(sees("Freezero"), "the retry offers the same mission")
  tap("Accept")
  wait_for(function() return active("BossBar") end, 8)
  expect_equal(get("Freezero(Clone):BossManager").HpStatus, 1)
  assert(not logged("Last Mission level not unload"), "the lost fight's arena was unloaded before the retry")
  wait(1)
  shot("mission_freezero.png")
  assert(fight_boss("Freezero(Clone)", 180), "the hero beats Freezero with the rifle")
  assert(get("Hero:Player").Health.Current > 0, "the hero lives")
  shot("mission_freezero_down.png")
  -- Once the giant is down the fight is won: the hero's death reported on the way out is no defeat, and the mission
  -- ends once.
  manager:UserDieHadler()
  frames(2)
  assert(not active("MissionDefeat"), "no defeat after the win")
  wait_for(function() return manager.State == "Inactive" end, 20)
  assert(not active("MissionDefeat"), "no defeat after the win")
  expect_equal(saved("mission_freezero"), 1)
  expect_equal(get("@tables/missions/frost").CompleteCount, 1)
end)
