-- Flight from the shop: the HUD offers no Fly button until the power is owned, and the shop counts money as spent
-- only when a purchase is paid for, not on a tap of Buy that the purse cannot meet.

run({ scene = "Game", fresh = true, profile = { GemsPlayerInfo = 200, MoneyPlayerInfo = 100, LvLPlayerInfo = 3 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  start_analytics()
  wait(1.5)
  assert(not active("OnGroundControls/Fly"), "no Fly button before flight is bought")

  open_shop()
  -- The pistol costs more than the 100 in hand: Buy offers money instead and nothing is spent.
  tap("WEAPONS")
  tap("Pistol")
  tap("Buy")
  wait_for(function() return active("Exchange") end, 2)
  wait(0.4)
  expect_equal(get("PlayerInfoManager").Money, 100)
  expect_equal(sent("M_MSpentShop_item"), 0)
  tap("Exchange/Frame/Close")
  wait_for(function() return not active("Exchange") end, 2)

  tap("SUPERPOWERS")
  buy_power("Flight")
  expect_equal(sent("M_MSpentShop_item"), 1)
  close_shop()
  wait_for(function() return active("OnGroundControls/Fly") end, 2)
  wait(1)
  shot("flight_button_bought.png")

  tap("Fly")
  wait_for(function() return get("Hero:AnimationController").IsSuperFlying end, 2)
end)
