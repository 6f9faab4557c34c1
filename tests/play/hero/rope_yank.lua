-- The rope yanks a street bin: the hero hooks a bin on the pavement ahead by touch, and half a second later the bin
-- is torn loose and flies toward him.

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 20000 } }, function()
  wait(0.5)
  buy_powers("Rope")

  release(drag("LookPad", { 0, -70 }, 0.3))
  wait(1)
  local spot = crosshair_at_height(0.6)
  local bin = spawn("templates/props/street_bin", vector(spot.x, 0.15, spot.z))
  local placed = bin.Position
  local hero = get("Hero")
  wait(0.5)
  wait_for(function() return reachable("ShootRope") end, 3)
  tap("ShootRope")
  local from = get("Hero:RigidBody").Position
  wait(0.1)
  shot("rope_hooks_bin.png")
  -- The yank is a change of speed, whatever the bin weighs: 5 up, and toward the hero by d - 0.01 d^2 - 1 at d
  -- units between him and the hook, on the bin's near face at the crosshair's height.
  local body
  assert(wait_for(function()
    body = find(bin.Name .. ":RigidBody")
    return body and length(body.Velocity) > 0.01
  end, 1), "the bin is yanked")
  local to_hero = vector(from.x - placed.x, 0, from.z - placed.z)
  local hook = placed + vector(0, 0.6, 0) + to_hero * (0.28 / length(to_hero))
  local d = distance(from, hook)
  local pull = d - 0.01 * d * d - 1
  local away = (hook - from) * (1 / d)
  local expected = vector(0, 5 - 9.81 / 60, 0) - away * pull -- a step of gravity has passed since
  print(string.format("yanked from %.1f units at %s, expected %s", d, tostring(body.Velocity), tostring(expected)))
  expect_near(body.Velocity, expected, 0.35)
  wait(0.6)
  shot("rope_yanks_bin.png")
  local moved = distance(bin.Position, placed)
  assert(moved > 1, "the bin is torn loose, " .. moved .. " units")
  assert(distance(bin.Position, hero.Position) < distance(placed, hero.Position), "and flies toward the hero")
end)

-- A bin taken away while the rope is on its way to it: the drag ends with nothing yanked, and the hero is free again.
run({ scene = "Game", profile = { MoneyPlayerInfo = 20000 } }, function()
  settle_in_city()
  release(drag("LookPad", { 0, -70 }, 0.3))
  wait(1)
  local spot = crosshair_at_height(0.6)
  local bin = spawn("templates/props/street_bin", vector(spot.x, 0.15, spot.z))
  local controller = get("Hero:AnimationController")
  wait(0.5)
  wait_for(function() return reachable("ShootRope") end, 3)
  tap("ShootRope")
  wait_for(function() return controller.IsRopeFlying end, 1)
  destroy(bin)
  wait(1)
  assert(not controller.IsRopeFlying, "the rope action is over")
  expect_equal(controller.RopeState, 3) -- back to its default
  tap("Jump")
  wait_for(function() return controller.CurAnimState == "Jump" end, 1)
end)
