-- One pooled driver, two cars: he climbs out of a taxi and walks off, goes back to his pool, and is seated in a
-- saloon. When the taxi goes back to its pool while he is climbing out of the saloon, neither the man who left the
-- taxi nor the one leaving the saloon is touched: the first walks on, the second finishes his exit on his own feet.

--- The person standing (or sitting) within `reach` of `car`, if any.
local function person_at(car, reach)
  for _, npc in ipairs(find_all("BaseNPC")) do
    if active(npc) and distance(npc, car) < reach then return npc end
  end
end

run({ scene = "Game" }, function()
  wait(1)
  get("PlayerInteractionsManager"):TeleportPlayerToPosition(vector(-8, 0.3, 12))
  wait(1.5)
  local pool = get("PoolManager")
  local taxi, driver = car_with_driver("taxi", vector(-4, 0.3, 20))
  driver.getOutAnimationLength = 2.9 -- set-up: marks this copy, so that it can be told from the pool's others
  wait(1)
  driver:GetOut()
  wait_for(function() return not taxi.HasDummyDriver end, 5)
  local first = wait_for(function() return person_at(taxi, 4) end, 2)
  assert(first, "the taxi's driver stands beside it")
  wait(4)
  assert(not driver.Object.IsActive, "the driver went back to his pool when he was out")

  local saloon = pool:GetFromPool("@templates/vehicles/saloon", vector(-4, 0.3, 4), { 0, 0, 0, 1 }):find("DrivableCar")
  local again, others = nil, {}
  for _ = 1, 10 do
    local copy = pool:GetFromPool("@templates/vehicles/drivers/civilian", saloon.Position, { 0, 0, 0, 1 })
    if copy.getOutAnimationLength == 2.9 then again = copy break end
    others[#others + 1] = copy
  end
  for _, copy in ipairs(others) do pool:ReturnToPool(copy.Object) end
  assert(again, "the pool hands the same driver out again")
  again:SeatIn(saloon)
  wait(1)
  again:GetOut()
  wait(0.5)
  local second = person_at(saloon, 3)
  assert(second and second.Object.Parent, "the saloon's driver is climbing out")

  pool:ReturnToPool(taxi.Object) -- the taxi is recycled while he is halfway out of the saloon
  wait(4)
  assert(active(first), "the man who left the taxi walks on")
  assert(active(second), "the man leaving the saloon is still about")
  assert(not second.Object.Parent, "he finished climbing out of the saloon")
  assert(not saloon.HasDummyDriver, "the saloon's seat is empty")
  again.getOutAnimationLength = 2.8
end)
