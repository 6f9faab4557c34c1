-- Money dropped in the road: the hero drives over it and his car takes it, once. A passer-by who walks over a drop
-- leaves it lying, and of 21 drops left lying the oldest goes, so that 20 remain.

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  local yard = vector(-150, 0, 10)
  local hero = get("Hero")
  hero.Position = yard + vector(3, 0.15, -3)
  local car = get("PoolManager"):GetFromPool("@templates/vehicles/saloon", yard + vector(6, 0.1, -5), { 0, 0.7071, 0, 0.7071 })
  frames(2)
  local interactions = get("PlayerInteractionsManager")
  tap("GetInButton", 3)
  assert(wait_for(function() return interactions.sitInVehicle end, 10), "the hero does not get in")
  wait(0.5)

  local counters = get("PlayerInfoManager")
  local before = counters.Money
  local pickups = get("PickUpManager")
  pickups:GenerateMoneyOnPoint(car.Position + car.Forward * 9)
  expect_equal(count("MoneyPickup"), 1)
  wait(0.3)
  shot("pickup_by_car.png")
  local gas = hold("Gas", 2)
  local taken = wait_for(function() return count("MoneyPickup") == 0 end, 5)
  release(gas)
  assert(taken, "the car drove past the money")
  local gained = counters.Money - before
  assert(gained >= 80 and gained <= 120, "the car took " .. gained)
  release(hold("Brake", 2))
  wait(1.5)
  expect_equal(counters.Money - before, gained)
  expect_equal(pickups.PlacedCount, 0)

  -- A passer-by crosses a drop: it stays where it lies.
  local walker = wait_for(function()
    for _, npc in ipairs(find_all("BaseNPC")) do
      if distance(npc, hero) > 15 and distance(npc, hero) < 60 then return npc end
    end
  end, 20)
  assert(walker, "no passer-by came")
  local money = counters.Money
  pickups:GenerateMoneyOnPoint(walker.Position)
  local oldest = find_all("MoneyPickup")[1]
  wait(2)
  expect_equal(count("MoneyPickup"), 1)
  expect_equal(counters.Money, money)

  -- Twenty more drops round the car, none taken: twenty lie there, and the oldest, the passer-by's, has gone.
  for i = 1, 20 do
    local angle = i * math.pi / 10
    pickups:GenerateMoneyOnPoint(car.Position + vector(12 * math.cos(angle), 0.5, 12 * math.sin(angle)))
  end
  frames(2)
  expect_equal(pickups.PlacedCount, 20)
  expect_equal(count("MoneyPickup"), 20)
  assert(not active(oldest), "the oldest drop is still there")
  expect_equal(counters.Money, money)
end)
