-- Motorbikes ride in the city's traffic with a visible rider. A rider hurt by the hero's fists is thrown off away from
-- him and the bike, freed, can fall; the hero then mounts it, which sets it upright, and rides off.

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  -- Traffic sets out 10 s after the city loads; one of its vehicles in five is a motorbike with a rider.
  local ridden = wait_for(function()
    for _, bike in ipairs(find_all("DrivableMotorcycle")) do
      if active(bike) and bike.HasDummyDriver and bike.Speed > 10 then return bike end
    end
  end, 40)
  assert(ridden, "a motorbike rides in traffic")
  assert(ridden.Object.Up.y > 0.95, "upright under its rider")

  -- A rider stopped at the kerb beside the hero, who punches him.
  local hero = get("Hero")
  local bike, rider = ridden_motorbike(hero.Position + hero.Forward * 1.0)
  wait(1)
  assert(rider.HaveDriver and bike.HasDummyDriver, "a rider sits on the motorbike")
  shot("vehicles_motorbike_rider.png")
  local seat = rider.Position
  local fist = hold("Fire", 15)
  wait_for(function() return not bike.HasDummyDriver end, 4)
  release(fist)
  assert(not bike.HasDummyDriver, "the punch throws the rider off")
  -- He flies off the far side of the bike, away from the hero who punched him.
  local thrown
  for _, person in ipairs(find_all("HumanoidStatusNPC")) do
    local ragdoll = person.CurrentRagdoll
    if ragdoll and not active(ragdoll) then ragdoll = nil end
    if ragdoll and (thrown == nil or distance(ragdoll, bike) < distance(thrown, bike)) then thrown = ragdoll end
  end
  assert(thrown, "he lies as a ragdoll")
  local hips = thrown:find("hips")
  wait(0.5)
  local moved = hips.Position - seat
  local away = seat - hero.Position
  away = vector(away.x, 0, away.z) * (1 / length(vector(away.x, 0, away.z)))
  local outwards = moved.x * away.x + moved.z * away.z
  local sideways = math.abs(moved.x * away.z - moved.z * away.x)
  print(string.format("the rider landed %.2f m further from the hero than his seat, %.2f m to one side", outwards,
    sideways))
  assert(outwards > 0.15 and outwards > 2 * sideways, "thrown away from the hero")
  -- Nobody holds the empty bike up any more.
  assert(wait_for(function() return bike.Object.Up.y < 0.8 end, 3), "the freed motorbike falls over")
  shot("vehicles_motorbike_rider_thrown.png")

  -- Mounted, the empty motorbike is set upright and rides.
  local interactions = get("PlayerInteractionsManager")
  wait_for(function() return interactions.LastDrivableVehicle == bike and active("GetInButton") end, 6)
  tap("GetInButton", 3)
  wait_for(function() return interactions.inVehicle end, 8)
  wait(2)
  assert(bike.Object.Up.y > 0.95, "mounting sets it upright")
  local from = bike.Object.Position
  local gas = hold("Gas", 2)
  wait(2)
  release(gas)
  assert(distance(bike.Object.Position, from) > 4, "and it rides off")
end)
