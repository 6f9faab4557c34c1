-- A bought rope belongs to the hero's own suit: while the titan form stands in for him, the rope button is gone, for
-- the titan cannot swing; when the hero comes back, the button comes back with him.

run({ scene = "Game", fresh = true, date = "2030-06-15T12:00:00+00:00",
      profile = { MoneyPlayerInfo = 20000, GemsPlayerInfo = 40, LvLPlayerInfo = 3 } }, function()
  wait(0.5)
  buy_powers("Rope")
  wait_for(function() return active("OnGroundControls/ShootRope") end, 3)

  open_shop()
  become_titan()
  wait(2)
  assert(not active("OnGroundControls/ShootRope"), "the titan has no rope to shoot")
  shot("form_powers_titan.png")

  open_shop()
  tap("BONUSES")
  tap("TitanForm")
  tap("UNEQUIP")
  close_shop()
  wait_for(function() return active("Hero") and get("PlayerManager").Player.Name == "Hero" end, 3)
  wait_for(function() return active("OnGroundControls/ShootRope") end, 3)
  shot("form_powers_hero.png")
end)
