-- The rope yanks a street bin: the hero hooks a bin on the pavement ahead by touch, and half a second later the bin
-- is torn loose and flies toward him.

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 20000 } }, function()
  wait(0.5)
  open_shop()
  tap("SUPERPOWERS")
  tap("Rope")
  tap("Buy")
  tap("Equip")
  close_shop()

  release(drag("LookPad", { 0, -70 }, 0.3))
  wait(1)
  local spot = crosshair_at_height(0.6)
  local bin = spawn("templates/props/street_bin", vector(spot.x, 0.15, spot.z))
  local placed = bin.Position
  local hero = get("Hero")
  wait(0.5)
  wait_for(function() return reachable("ShootRope") end, 3)
  tap("ShootRope")
  wait(0.1)
  shot("rope_hooks_bin.png")
  wait(0.7)
  shot("rope_yanks_bin.png")
  local moved = distance(bin.Position, placed)
  assert(moved > 1, "the bin is torn loose, " .. moved .. " units")
  assert(distance(bin.Position, hero.Position) < distance(placed, hero.Position), "and flies toward the hero")
end)
