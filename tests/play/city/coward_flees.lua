-- A passer-by alarmed by the hero runs off along the pavements, round the buildings and never out into a road.
run({ scene = "Game", profile = { QualityLevel = 9, MaxCountVehicles = 4, MaxCountPedestrians = 10 } }, function()
  wait(25)
  local hero = get("Player")
  local person
  for _, status in ipairs(find_all("HumanoidStatusNPC")) do
    local name = status.Object.Name
    local coward = name:find("Clerk") or name:find("Student") or name:find("Shopper") or name:find("Elder")
    if active(status) and coward and (not person or distance(status, hero) < distance(person, hero)) then
      person = status
    end
  end
  assert(person, "somebody walks")
  person:OnStatusAlarm(hero)
  local start = person.Position
  local smart = get("SmartHumanoidController", person.Object)
  local navigator = get("NavMeshAgent", person.Object)
  local along, off = 0, 0
  for _ = 1, 16 do
    wait(0.25)
    if smart.FleesAlongAWay then along = along + 1 end
    -- While it flees its way keeps to the walkable ground of pavements, squares and parks, and so does it: never
    -- into a building's block, nor out into a road.
    expect_equal(navigator.areaMask, 1)
    if not navigator.IsOnNavMesh then off = off + 1 end
  end
  print("along a way", along, "off the pavements", off)
  assert(along >= 12, "it ran straight off in " .. 16 - along .. " of 16 looks")
  expect_equal(off, 0)
  local fled = distance(person, start)
  print("fled", fled, "from", distance(start, hero))
  expect_equal(active(person), true)
  assert(fled > 8, "ran " .. fled)
  get("CameraManager"):SetEnabled(false)
  local eye = get("Camera").Object
  -- Seen from behind along the way it came, which runs along the street.
  local way = person.Position - start
  local back = vector(-way.x, 0, -way.z) * (7 / math.max(0.1, math.sqrt(way.x * way.x + way.z * way.z)))
  eye.Position = person.Position + back + vector(0, 4, 0)
  eye:LookAt(person.Position + vector(0, 1, 0))
  frames(1)
  shot("coward_flees.png")
end)
