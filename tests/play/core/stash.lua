-- Street furniture around the hero's start that a blast knocks over and that is back in place once its sector has
-- been stashed and woken, and a parked car at the beach car park that outlives the vehicles' 10-second sweep.

run({ scene = "Game" }, function()
  local hero = get("Player")
  wait(1)
  assert(active("Planter Start") and active("Bench Start"), "the street furniture around the start is out")

  -- A blast beside the bin and the pillar.
  local bin = get("Bin Start:PseudoDynamicObject")
  local pillar = get("Pillar Start:PseudoDynamicObject")
  local binStart = bin.Position
  assert(not bin.IsDynamic and not bin:find("RigidBody"), "a prop that was never hit has no body")
  local blast = spawn("@templates/explosions/explosion", binStart + vector(0.8, 0.4, -0.6))
  blast:find("Explosion"):Explode()
  wait(0.1)
  assert(bin.IsDynamic, "the blast knocks the bin loose")
  wait(1.5)
  local moved = distance(bin.Position, binStart)
  print(string.format("the bin flew %.1f m, the pillar is %s", moved, pillar.IsDynamic and "loose" or "standing"))
  assert(moved > 1, "the bin has been thrown")
  shot("stash_blast.png")

  -- At the beach car park the bin's sector is stashed, and the parked car is still there after the sweep.
  local interactions = get("PlayerInteractionsManager")
  local start = hero.Position
  local point = get("Car Parking 3:ObjectRespawner")
  interactions:TeleportPlayerToPosition(point.Position + vector(-4, 0.3, -3))
  wait_for(function() return not active("Bin Start") end, 10)
  wait_for(function() return point.ControlledObject end, 5)
  wait(12)
  local car = point.ControlledObject
  assert(car, "the respawn point holds a car")
  local body = car:find("DrivableCar")
  print(string.format("after 12 s the parked car stands %.1f m from its point", distance(body, point)))
  assert(distance(body, point) < 2, "the parked car stands where it was parked")
  assert(not point:find("SpawnMarker"), "the point's marker is gone")
  shot("stash_parked_car.png")

  interactions:TeleportPlayerToPosition(start)
  wait_for(function() return active("Bin Start") end, 10)
  expect_near(bin.Position, binStart, 0.01)
  assert(not bin.IsDynamic, "the stashed bin stands again")
  shot("stash_back.png")
end)
