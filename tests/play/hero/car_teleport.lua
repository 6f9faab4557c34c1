-- A teleport takes the hero out of the car first: whether he sits at the wheel or is still climbing in, he arrives
-- on foot, visible, on his own controls, and the car stays behind, parked.

local function take_car(interactions, at)
  interactions:TeleportPlayerToPosition(at)
  wait(1.5)
  local car = get("PoolManager"):GetFromPool("@templates/vehicles/saloon", at + vector(1.6, 0, 0.6), { 0, 0, 0, 1 })
  tap("GetInButton", 3)
  wait_for(function() return interactions.inVehicle end, 10)
  return car
end

local function arrived(interactions, car, target)
  local hero = get("Hero")
  wait_for(function() return distance(hero, target) < 1 and hero.IsActive end, 5)
  wait(1)
  assert(not interactions.inVehicle and hero.Parent == nil, "out of the car")
  assert(active("Hero/Model") and get("Hero:Player").enabled, "visible and in control")
  assert(active("MoveStick") and not active("Car/SteeringWheel"), "with his own controls")
  assert(not car:find("DrivableCar").IsDriven, "the car is left parked")
  assert(distance(hero, target) < 1, "and stays where he was put, not pulled back to the car")
end

run({ scene = "Game" }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local interactions = get("PlayerInteractionsManager")

  -- Seated.
  local car = take_car(interactions, vector(-8, 0.3, 12))
  wait_for(function() return interactions.sitInVehicle end, 5)
  local target = vector(-8, 0.3, 40)
  interactions:TeleportPlayerToPosition(target)
  arrived(interactions, car, target)
  shot("hero_car_teleported.png")

  -- Still getting in.
  car = take_car(interactions, vector(-8, 0.3, 60))
  target = vector(-8, 0.3, 90)
  interactions:TeleportPlayerToPosition(target)
  arrived(interactions, car, target)
end)
