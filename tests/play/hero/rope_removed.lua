-- The rope taken off in the shop while it pulls the hero toward a wall: the rope action ends, and he falls under
-- gravity to the ground, where he sprints and jumps as before.

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 20000 } }, function()
  wait(0.5)
  open_shop()
  tap("SUPERPOWERS")
  buy_power("WallClimb")
  buy_power("Rope")
  close_shop()

  -- Across the street from a building, the view turned and raised onto its wall.
  local hero = get("Hero")
  hero.Position = hero.Position + vector(0, 0, -16)
  wait(0.5)
  local pad = hold("OnGroundControls/LookPad")
  drag(pad, { -250, 110 })
  release(pad)
  wait(1)
  wait_for(function() return reachable("ShootRope") end, 3)
  local controller = get("Hero:AnimationController")
  tap("ShootRope")
  wait_for(function() return controller.RopeState == 2 end, 1) -- flying to the hook
  wait(0.2)
  open_shop()
  tap("SUPERPOWERS")
  tap("Rope")
  tap("UNEQUIP")
  close_shop()
  assert(not controller.IsRopeFlying, "the rope action ended with its item")
  wait_for(function() return controller.AnimOnGround end, 5)
  assert(hero.Position.y < 1, "down on the street")
  assert(not reachable("ShootRope"), "no rope without the item")
  assert(reachable("Sprint"), "the sprint is back")
  wait(1) -- the landing played out
  tap("Jump")
  wait_for(function() return controller.CurAnimState == "Jump" end, 1)
end)
