-- The hero takes a stopped taxi from its driver by touch: the feed names it, the driver is dragged out with the health
-- he had and plays that out before he can move, the car's panel opens, the driver turns on the hero a few seconds
-- later, and the police count one crime. The get-out button waits five seconds.

run({ scene = "Game" }, function()
  wait(1)
  local interactions = get("PlayerInteractionsManager")
  interactions:TeleportPlayerToPosition(vector(-8, 0.3, 12))
  wait(1.5)
  local car, driver = car_with_driver("taxi", vector(-4, 0.3, 12))
  wait(1)
  if get("Player").Faction ~= "Player" then get("Player").Faction = "Player" end
  local factions = get("FactionsManager")
  local police = factions:PoliceValue()
  -- A driver already hurt (set-up) keeps his wounds out of the car.
  local box
  for _, status in ipairs(find_all("DriverStatus")) do
    if active(status) and distance(status, car) < 3 then box = status end
  end
  assert(box, "the driver has his hit box in the seat")
  box:OnHit("Bullet", box.HealthMax * 0.4)
  local wounded = box.HealthCurrent
  assert(wounded < box.HealthMax and wounded > 0, "the shot wounds him")
  get("Player").Object.Position = car.Position - car.Right * 1.8 + vector(0, 0.2, 0)
  wait(0.5)

  tap("GetInButton", 3)
  local entered = game_time()
  -- The feed names the car as the hero reaches for its door, while he pulls the driver out.
  assert(wait_for(function() return sees("Taxi") end, 1.5), "the feed names the car taken")
  local person
  wait_for(function()
    for _, npc in ipairs(find_all("BaseNPC")) do
      if active(npc) and distance(npc, car) < 6 then person = npc end
    end
    return person
  end, 3)
  assert(person, "the driver is dragged out beside the car")
  -- He plays out being dragged from his seat before he does anything else.
  local animator = person:find("Animator")
  local body = person.CurrentController:find("SmartHumanoidAnimationController")
  expect_equal(animator.State, "CarPulledOut")
  assert(body.CantMove, "a driver being pulled out does nothing else")
  assert(wait_for(function() return not body.CantMove end, 4), "until the clip has nearly played")
  wait(0.5)
  assert(animator.State ~= "CarPulledOut", "then he is on his feet")
  assert(wait_for(function() return interactions.sitInVehicle end, 10), "the hero takes the wheel")
  assert(active("Car/Pedals"), "the car's panel opens")
  assert(wait_for(function() return not car.HasDummyDriver end, 4), "the driver is out of his seat")
  expect_near(person.StatusNpc.HealthCurrent, wounded, 0.01)
  shot("vehicles_hijack_entered.png")
  assert(not reachable("GetOutButton"), "no way out straight away")
  wait_for(function() return reachable("GetOutButton") end, 7)
  print(string.format("the get-out button came %.1f s after entry", game_time() - entered))
  assert(game_time() - entered >= 4.9, "the get-out button waits five seconds")
  expect_equal(person.CurrentControllerType, "Smart")
  expect_near(factions:PoliceValue(), police - 1, 0.01)
  shot("vehicles_hijack_driver.png")

  -- The engine keeps to the game-sound volume: a pause silences it, and it comes back at its level.
  local engine = get("CarController").Object:find("Engine"):find("AudioSource")
  expect_near(engine.volume, 0.7, 0.01)
  tap("PauseButton")
  wait(0.3)
  expect_equal(engine.volume, 0)
  tap("PausePanel/Buttons/Resume")
  wait(0.3)
  expect_near(engine.volume, 0.7, 0.01)
end)
