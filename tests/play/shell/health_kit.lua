-- The HUD's health-kit button: the shop when none is owned, otherwise a kit only when the hero is hurt.

run({ scene = "Game" }, function()
  tap("HealthKitButton", 6)
  wait_for(function() return active("ShopScreen") end, 2)
  expect_equal(time_scale(), 0)
end)
