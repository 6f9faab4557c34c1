-- The street around the hero's start: a parked car that outlives the vehicles' 10-second sweep and can be taken, and
-- street furniture that a blast knocks over and that is back in place once its sector has been stashed and woken.

run({ scene = "Game" }, function()
  local hero = get("Player")
  local point = get("Car Start:ObjectRespawner")
  wait(12)
  local car = point.ControlledObject
  assert(car, "the respawn point near the start holds a car")
  local body = car:find("DrivableCar")
  print(string.format("after 12 s the parked car stands %.1f m from the hero", distance(body, hero)))
  assert(distance(body, hero) < 20, "the parked car stands near where play begins")
  assert(not point:find("SpawnMarker"), "the point's marker is gone")
  assert(active("Planter Start") and active("Bench Start"), "the street furniture around the start is out")
  shot("stash_parked_car.png")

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

  -- Far away the sector is stashed; back again, the bin stands where it stood.
  local interactions = get("PlayerInteractionsManager")
  local start = hero.Position
  interactions:TeleportPlayerToPosition(vector(-72, 0.3, -70))
  wait_for(function() return not active("Bin Start") end, 10)
  interactions:TeleportPlayerToPosition(start)
  wait_for(function() return active("Bin Start") end, 10)
  expect_near(bin.Position, binStart, 0.01)
  assert(not bin.IsDynamic, "the stashed bin stands again")
  shot("stash_back.png")
end)
