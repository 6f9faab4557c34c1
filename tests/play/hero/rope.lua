-- The rope, bought in the shop with wall climbing: its button shows once it is owned, and a tap with a building's
-- wall under the crosshair pulls the hero through the air along the drawn rope, then leaves the hero on that wall.

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 20000 } }, function()
  wait(0.5)
  assert(not active("OnGroundControls/ShootRope"), "no rope button before the rope is owned")
  buy_rope()
  local hero = rope_across_the_street()
  local controller = get("Hero:AnimationController")
  local rope = get("Hero/Rope:Rope")
  local start = hero.Position
  tap("ShootRope")
  wait(0.1)
  shot("hero_rope_hooked.png") -- the rope from the hand to the hook on the wall
  assert(controller.IsRopeFlying, "the rope has hooked the wall")
  assert(rope.RopeEnabled, "the rope is drawn")
  local hook = rope.target
  expect_near(get("Hero:Player").Stamina, 85, 1) -- the hit's 10 and the jump's 5
  wait_for(function() return controller.RopeState == 2 end, 1) -- flying
  wait(0.3)
  assert(hero.Position.y - start.y > 2, "off the ground and rising toward the hook")
  expect_equal(rope.State, 3) -- a straight line to the hook
  shot("hero_rope_flight.png")
  wait_for(function() return controller.CurAnimState == "WallClimb" end, 4)
  assert(not controller.IsRopeFlying)
  assert(not rope.RopeEnabled, "the rope is gone once the hero clings")
  expect_near(distance(hero.Position, hook), 1.1, 0.6) -- below the hook, off the wall
  shot("hero_rope_on_the_wall.png")
end)
