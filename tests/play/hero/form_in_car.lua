-- A change of form while the hero climbs into a car: the new form stands on its own feet beside the car and walks
-- away on the stick, not pulled back to the seat; the hero who comes back from it is visible, walks, and takes the
-- car by touch as before.

run({ scene = "Game", fresh = true }, function()
  settle_in_city()
  local interactions = get("PlayerInteractionsManager")
  local manager = get("PlayerManager")
  local at = vector(-8, 0.3, 12)
  interactions:TeleportPlayerToPosition(at)
  wait(1.5)
  local car = get("PoolManager"):GetFromPool("@templates/vehicles/saloon", at + vector(1.6, 0, 0.6), { 0, 0, 0, 1 })
  tap("GetInButton", 3)
  wait_for(function() return interactions.inVehicle end, 10)
  wait(0.2)
  assert(not interactions.sitInVehicle, "still climbing in")

  manager:SwitchPlayer("@templates/hero/hero_heavy")
  wait(1)
  local heavy = get("HeroHeavy(Clone)")
  assert(not interactions.inVehicle and heavy.Parent == nil, "the new form is out of the car")
  assert(not car:find("DrivableCar").IsDriven, "the car is left parked")
  local walked = walk_ahead(heavy, 1.5)
  assert(walked > 1, "the new form walks away from the car, not " .. walked)
  shot("hero_form_changed_getting_in.png")

  local left = heavy.Position
  manager:ResetPlayer()
  wait(1)
  local hero = get("Hero")
  assert(hero.IsActive and active("Hero/Model") and get("Hero:Player").enabled, "the hero is back, visible, in control")
  expect_near(hero.Position, left, 0.3)
  tap("GetInButton", 6)
  wait_for(function() return interactions.sitInVehicle end, 10)
  assert(car:find("DrivableCar").IsDriven, "he drives the car")
end)
