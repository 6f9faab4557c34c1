-- A bought rifle stays where the player put it: the loadout maps its slot to the rifle, a restart finds the hero
-- bare-handed with the rifle waiting in that slot, and climbing a wall with it drawn puts it away for the fists.

run({ scene = "Game", fresh = true, saves = NO_SALES, profile = { MoneyPlayerInfo = 20000, LvLPlayerInfo = 6 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  wait(0.5)
  open_shop()
  buy_rifle(0)
  close_shop()
  local rifle = get("Rifle:GameItemWeapon").ID
  local loadout = profile("Loadout")
  expect_equal(loadout.Weapons.WeaponSlot3, rifle) -- the Main slot
end)

run({ scene = "Game" }, function()
  local weapons = draw_after_restart(3, "AssaultRifle(Clone)")

  -- The climbing power's set-up; the shop front stands to the hero's left.
  local controller = get("Hero:AnimationController")
  controller.EnableClimbWalls = true
  local stick = hold("MoveStick")
  drag(stick, { -70, 0 })
  wait(1.2)
  tap("Jump")
  wait_for(function() return controller.CurAnimState == "WallClimb" end, 5)
  release(stick)
  wait(0.3)
  expect_equal(weapons.CurrentWeapon.Object.Name, "Fists")
  shot("combat_loadout_climb.png")
end)
