-- The zombie demo of the sample cameras: raised from the Cameras window, zombies and cave worms come for the hero over
-- the navigation mesh and bite him at arm's length; the bar on the left follows his health, the count of the fallen
-- rises as they die, and the help panel tells how to bring the hero back, which R then does.

local function open_cameras()
  tap("DevButton", 5)
  tap("DevCameras", 2)
end

run({ scene = "Development", fresh = true, development = true, draw = true }, function()
  wait_for(function() return reachable("PauseButton") end, 15)
  settle_in_city()
  local hero = get("Hero")
  local player = get("Hero:Player")
  assert(not active("ZombieDemo"), "no zombies until they are asked for")

  open_cameras()
  tap("DevZombies", 2)
  local spawner = get("ZombieSpawner:ZombieSpawner")
  wait_for(function() return spawner.Alive >= 2 end, 8)
  local zombie = get("Zombie(Clone):Zombie")
  local worm = get("CaveWorm(Clone):CaveWorm")
  local start = distance(zombie, hero)
  wait(3)
  assert(distance(zombie, hero) < start - 1, "the zombie comes for the hero")
  assert(distance(worm, hero) < 20, "so does the worm")

  -- At arm's length they bite, ten at a time, and the bar falls with the hero's health.
  wait_for(function() return player.Health.Current < 100 end, 20)
  wait(0.2)
  local bar = get("DemoHealth:HealthBar")
  expect_near(bar.Health, player.Health.Current, 0.5)
  shot("zombies_bite.png")

  zombie:Die()
  worm:Die()
  wait(0.3)
  expect_equal(get("ZombieHud/ZombieCount:ZombieHUD").Kills, 2)
  assert(sees("ZOMBIES DOWN: 2"), "the count of the fallen")
  expect_equal(zombie.Gait, 4) -- lying dead
  assert(not get("Zombie(Clone):CapsuleCollider").enabled, "a corpse is no obstacle")
  spawner:SetRunning(false)

  -- The help panel: R brings the fallen hero back, and its button opens the camera's tuning window.
  open_cameras()
  tap("DevHelp", 2)
  wait_for(function() return sees("Press 'R' to resurect player.") end, 2)
  wait(0.4)
  shot("zombies_help.png")
  tap("HelpTuning")
  assert(active("CameraTuning"), "the live tuning window")
  tap("HelpTuning")
  assert(not active("CameraTuning"))
  tap("DemoHelp/Frame/Close")

  player:Die()
  wait_for(function() return player.Dead end, 2)
  wait(1)
  key("R", 0.2)
  wait_for(function() return not player.Dead end, 2)
  wait(1.5)
  shot("zombies_resurrected.png")
end)
