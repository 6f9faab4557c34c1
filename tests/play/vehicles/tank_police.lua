-- A police tank: its crew stays aboard and the hero cannot climb in; its gun turns on a wanted hero but fires only
-- once he is within 15 units and 35 degrees of its front, and not at all when he is not wanted.

run({ scene = "Game" }, function()
  wait(1)
  local interactions = get("PlayerInteractionsManager")
  local hero = get("Player")
  to_the_open_square()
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

  -- The angle off the gun's front at which the hero stands, seen from the muzzle.
  local function off_front()
    local muzzle = tank:find("Barrel/Muzzle").Position
    local to = hero.Position - muzzle
    local front = gun.Object.Forward
    local cos = (to.x * front.x + to.y * front.y + to.z * front.z) / length(to)
    return math.deg(math.acos(math.max(-1, math.min(1, cos))))
  end
  local function fired()
    return find("PoliceTankShell(Clone)") or find("ShellExplosion(Clone)")
  end
  -- Near but well off to its side, 60 degrees from its front: it holds its fire while he stays out of its arc.
  local side = tank.Forward * math.cos(math.rad(60)) + tank.Right * math.sin(math.rad(60))
  interactions:TeleportPlayerToPosition(body.Position + side * 11 + vector(0, 0.3, 0))
  wait(0.5)
  local widest = 0
  for _ = 1, 120 do
    frames(1)
    local angle = off_front()
    widest = math.max(widest, angle)
    if fired() then
      assert(angle < 35, string.format("it fired at %.0f degrees off its front", angle))
      break
    end
  end
  print(string.format("beside it, %.0f degrees off its front at most", widest))
  assert(widest > 35, "the hero stood out of its arc")

  -- In front, 11 units off: it fires, and at the moment it does he is within 35 degrees of its front.
  stand_ahead(11)
  local angle
  local shell = wait_for(function()
    angle = off_front()
    return fired()
  end, 20)
  assert(shell, "the tank fires at the wanted hero")
  print(string.format("it fired from %.1f m, %.0f degrees off its front", distance(body.Position, hero.Position), angle))
  assert(distance(body.Position, hero.Position) < 18, "only once he is near")
  assert(angle < 35, "only once he is in front")
  local camera = get("Camera").Object
  camera.Position = body.Position + vector(-8, 5, -9)
  camera:LookAt(body.Position + vector(0, 1, 0))
  shot("vehicles_police_tank_firing.png")
  wait(4)
  assert(autopilot.DriverExit == false and officer.HaveDriver, "its crew never dismounts")
end)
