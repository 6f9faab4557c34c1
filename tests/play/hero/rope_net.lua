-- A rope cannot reach through the safety net of the scaffold across the boulevard from the start: aimed at the
-- house behind it, the shot misses and the hero stays on the ground. Aimed past the scaffold's end at the next
-- house's wall, the same shot hooks.

--- Stands the hero in the boulevard's near lane at `x`, turns the view round to the houses on the south side and up
--- their walls, and shoots the rope.
local function shoot_south_from(x)
  local hero = get("Hero")
  hero.Position = vector(x, 0, 4)
  wait(1.2)
  -- Short swipes until the view faces south, the first also raising it up the walls.
  local lift = 110
  for _ = 1, 12 do
    if get("ViewCamera").Forward.z < -0.97 then break end
    local pad = hold("OnGroundControls/LookPad")
    drag(pad, { 40, lift })
    release(pad)
    lift = 0
    wait(0.1)
  end
  assert(get("ViewCamera").Forward.z < -0.97, "the view faces the houses across the boulevard")
  wait(0.6)
  wait_for(function() return reachable("ShootRope") end, 3)
  tap("ShootRope")
  wait(0.1)
end

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 20000 } }, function()
  wait(0.5)
  buy_rope()

  local controller = get("Hero:AnimationController")
  local rope = get("Hero/Rope:Rope")
  local net = get("Scaffold/Net")
  shoot_south_from(net.Position.x - 2.5) -- clear of the street tree before the scaffold
  shot("rope_at_the_net.png")
  assert(not controller.IsRopeFlying, "the rope hooked the house through the net")
  assert(rope.failShoot, "the rope flew out and fell short")
  expect_near(get("Hero:Player").Stamina, 100, 0.5) -- a miss costs nothing
  wait(1.5)
  assert(get("Hero").Position.y < 0.5, "the hero stayed on the ground")

  shoot_south_from(net.Position.x - 12)
  assert(controller.IsRopeFlying, "past the scaffold the same shot hooks the wall")
  wait_for(function() return controller.CurAnimState == "WallClimb" end, 4)
  shot("rope_past_the_net.png")
end)
