-- Money dropped in the street: the hero walks over it and takes it, once, for 80 to 120.

run({ scene = "Game" }, function()
  wait_for(function() return reachable("PauseButton") end, 6)
  local hero = get("Player")
  local counters = get("PlayerInfoManager:PlayerInfoManager")
  local before = counters.Money
  get("PickUpManager:PickUpManager"):GenerateMoneyOnPoint(hero.Position + hero.Forward * 2.5)
  expect_equal(count("MoneyPickup"), 1)
  key("W", 2)
  wait_for(function() return count("MoneyPickup") == 0 end, 3)
  local gained = counters.Money - before
  assert(gained >= 80 and gained <= 120, "took " .. gained)
  wait(1)
  expect_equal(counters.Money - before, gained)
end)
