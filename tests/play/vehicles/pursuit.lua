-- Wanted for punching two passers-by and standing in the street, the hero draws one patrol car from the city's traffic. In full streets a car out
-- of sight makes way for it, as the city never keeps more cars than its limit. It comes with its roof lamps taking
-- turns, stops beside him, and the officer gets out by the left door and goes for him; the siren, the lamps and the
-- map marks go off, and the police count nothing more.

local function patrols()
  local found = {}
  for _, siren in ipairs(find_all("PoliceSiren")) do
    if active(siren) then found[#found + 1] = siren end
  end
  return found
end

run(function()
  enter_city()
  local traffic = get("TrafficManager")
  local limit = traffic.MaxCountVehicles
  assert(wait_for(function() return traffic.currentVehicleCount >= limit end, 25), "the streets fill up")
  wait(5)
  local function within_limit()
    assert(traffic.currentVehicleCount <= limit, "no car beyond the city's limit, not even a patrol")
  end
  local hero = get("Player")
  local factions = get("FactionsManager")
  -- The crime: the hero punches two passers-by in the street, one after the other, and earns his first star.
  for _ = 1, 2 do
    local _, clerk = person_within_reach("clerk")
    local finger = hold("Fire")
    wait_for(function() return clerk.Health.Current < clerk.Health.Max end, 2)
    release(finger)
  end
  expect_equal(factions.WantedStars, 1)
  local wanted = factions:PoliceValue()
  local crimeTime = game_time()

  -- The patrol is sent and comes, its lamps turning red and blue by turns.
  local siren = wait_for(function()
    within_limit()
    return patrols()[1]
  end, 20)
  assert(siren, "traffic sends a patrol car")
  wait_for(function() return siren.Working end, 2)
  local red = siren.RedLightOn
  wait(0.5)
  assert(siren.RedLightOn ~= red and siren.BlueLightOn == red, "the roof lamps take turns every half second")
  local police = siren.Object
  local autopilot = police:find("Autopilot")
  local car = police:find("DrivableCar")
  print(string.format("the patrol car starts %.0f m from the hero %.1f s after the crime",
    distance(police, hero), game_time() - crimeTime))

  -- It stops within 20 m and the officer gets out, while the star still shines.
  assert(wait_for(function()
    within_limit()
    return autopilot.DriverExit
  end, 20), "the patrol car reaches the hero")
  local arrived = game_time() - crimeTime
  print(string.format("it stopped %.1f m from the hero %.1f s after the crime", distance(police, hero), arrived))
  assert(distance(police, hero) < 20, "it stops beside the hero")
  assert(factions.WantedStars >= 1, "it comes before the star fades")
  expect_equal(#patrols(), 1)
  frames(2)
  assert(car.Object:find("CarSpecific") and not active(car.SimpleModel), "its door opens")
  get("CameraManager"):SetCameraTarget(police)
  wait(1)
  shot("vehicles_pursuit_arrived.png")

  -- Out of the car, the officer turns on the hero, and the patrol car falls quiet.
  wait(2.5)
  local officer
  for _, npc in ipairs(find_all("BaseNPC")) do
    if active(npc) and npc.Faction == "Police" and distance(npc, police) < 8 then officer = npc end
  end
  assert(officer, "the officer stands beside the car")
  expect_equal(officer.CurrentControllerType, "Smart")
  assert(not siren.Working and not siren.RedLightOn and not siren.BlueLightOn, "siren and lamps are off")
  assert(not active(siren.RedMark) and not active(siren.BlueMark), "the map marks are off")
  assert(factions:PoliceValue() >= wanted, "the police count no new crime")
  get("CameraManager"):SetCameraTarget(hero.Object)
  wait(0.5)
  shot("vehicles_pursuit_officer.png")
end)
