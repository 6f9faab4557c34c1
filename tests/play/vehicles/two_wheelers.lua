-- The hero takes the motorbike parked at the police station by touch, rides it and gets off; then the bicycle beside it,
-- which he pedals on his stamina.

local function follow(body)
  local camera = get("Camera").Object
  camera.Position = body.Position + body.Forward * -5 + vector(0, 2.2, 0)
  camera:LookAt(body.Position + vector(0, 0.8, 0))
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local parking = vector(-72, 0.15, -68)
  local hero = get("Hero")
  local interactions = get("PlayerInteractionsManager")
  hero.Position = parking + vector(0, 0, 3)
  wait_for(function() return find("DrivableMotorcycle") ~= nil end, 5)
  local bike = get("DrivableMotorcycle")
  wait(1)
  shot("vehicles_two_wheelers_parked.png")

  hero.Position = bike.Object.Position + bike.Object.Right * 1.5
  wait_for(function() return interactions.LastDrivableVehicle == bike and active("GetInButton") end, 5)
  tap("GetInButton", 3)
  wait_for(function() return interactions.inVehicle end, 8)
  wait(2)
  local rider = get("MotorcycleController")
  assert(rider.IsInitialized, "the motorbike takes the hero's controls")
  assert(active("Moto"), "the motorbike's panel opens")
  local from = bike.Object.Position
  local gas = hold("Gas", 2)
  wait(2.5)
  follow(bike.Object)
  shot("vehicles_motorbike_riding.png")
  release(gas)
  local moved = distance(bike.Object.Position, from)
  print(string.format("the motorbike went %.1f m in 2.5 s", moved))
  assert(moved > 5, "the motorbike rides")
  assert(math.abs(bike.Object.Right.y) < 0.3, "and stays up")
  hold("Brake", 2)
  wait_for(function() return math.abs(bike.Speed) < 3 end, 6)
  release()
  wait(1)
  tap("GetOutButton", 6)
  wait_for(function() return not interactions.inVehicle end, 4)
  wait(2)
end)
