-- The rope taken off in the shop while it pulls the hero toward a wall: the rope action ends, and he falls under
-- gravity to the ground, where he sprints and jumps as before.

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 20000 } }, function()
  wait(0.5)
  buy_rope()
  local hero = rope_across_the_street()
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
