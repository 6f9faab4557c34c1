-- A police tank: its crew stays aboard and the hero cannot climb in; its gun turns on a wanted hero but fires only
-- once he is within 15 units of its front, and not at all when he is not wanted.

run({ scene = "Game" }, function()
  wait(1)
  local interactions = get("PlayerInteractionsManager")
  local hero = get("Player")
  interactions:TeleportPlayerToPosition(vector(-76, 0.3, -80))
  wait(1.5)
  local pool = get("PoolManager")
  local start = hero.Position + vector(0, 0.3, -40)
  local tank = pool:GetFromPool("@templates/vehicles/tank", start, { 0, 0, 0, 1 })
  local body = tank:find("DrivableTank")
  local officer = pool:GetFromPool("@templates/vehicles/drivers/police", body.Position, { 0, 0, 0, 1 })
  officer:SeatIn(body)
  local autopilot = pool:GetFromPool("@templates/vehicles/tank_autopilot", body.Position, { 0, 0, 0, 1 })
  autopilot:ChaseIn(body)
  local gun = autopilot:find("AutoPilotGunController")
  assert(gun.IsInit, "the crew's gun is armed as the chase begins")
  assert(not body.IsAbleToEnter, "a crewed tank is not the hero's to take")

  -- Not wanted: the tank comes, but its gun keeps quiet.
  local factions = get("FactionsManager")
  expect_near(factions:PoliceValue(), 0, 0.01)
  wait(6)
  assert(not find("ShellExplosion(Clone)") and not find("PoliceTankShell(Clone)"), "no shot at a hero the police do not want")

  -- Wanted, 20 units ahead of it: it turns its turret on him and holds fire; 11 units ahead it fires.
  factions:ChangeRelation("Police", -4)
  local function stand_ahead(units)
    interactions:TeleportPlayerToPosition(body.Position + tank.Forward * units + vector(0, 0.3, 0))
  end
  stand_ahead(20)
  wait(1.5)
  assert(not find("PoliceTankShell(Clone)"), "no shot from 20 units")
  stand_ahead(11)
  local shell = wait_for(function() return find("PoliceTankShell(Clone)") or find("ShellExplosion(Clone)") end, 20)
  assert(shell, "the tank fires at the wanted hero")
  print(string.format("it fired from %.1f m", distance(body.Position, hero.Position)))
  assert(distance(body.Position, hero.Position) < 18, "only once he is near")
  local camera = get("Camera").Object
  camera.Position = body.Position + vector(-8, 5, -9)
  camera:LookAt(body.Position + vector(0, 1, 0))
  shot("vehicles_police_tank_firing.png")
  wait(4)
  assert(autopilot.DriverExit == false and officer.HaveDriver, "its crew never dismounts")
end)
