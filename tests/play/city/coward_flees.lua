-- A passer-by alarmed by the hero runs off along the streets, and calms down once the threat is gone.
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
  wait(4)
  local fled = distance(person, start)
  print("fled", fled, "from", distance(start, hero))
  expect_equal(active(person), true)
  assert(fled > 8, "ran " .. fled)
  get("CameraManager"):SetEnabled(false)
  local eye = get("Camera").Object
  eye.Position = person.Position + vector(4, 3, -6)
  eye:LookAt(person.Position + vector(0, 1, 0))
  frames(1)
  shot("coward_flees.png")
end)
