-- A passer-by who ends up in the deep water off the docks drowns, and the body floats where he went down while the
-- hero watches from the slipway.

run({ scene = "Game" }, function()
  wait(1)
  local interactions = get("PlayerInteractionsManager")
  local slipway = vector(396, 0.15, -162) -- the top of the ramp, facing the sea along +x
  interactions:TeleportPlayerToPosition(slipway + vector(0, 0.2, 4))
  wait(1.5)
  local npc = get("PoolManager"):GetFromPool("@templates/city/npc/clerk", slipway + vector(25, -1, 0), { 0, -0.7071, 0, 0.7071 })
  local status = npc:find("HumanoidStatusNPC")
  wait_for(function() return status.IsInWater end, 3)
  wait_for(function() return status.Dead end, 8)
  wait(0.2)
  local marks = find_all("RagdollMark")
  expect_equal(#marks, 1)
  local floating = find_all("RagdollDrowning")
  expect_equal(#floating, 1)
  local hips = marks[1]
  wait(3)
  local depth = hips.Position.y
  print(string.format("the body floats at %.2f", depth))
  assert(depth > -2.5 and depth < 0.5, "the body stays up near the surface, not on the sea bed")
  release(drag("LookPad", { 200, -40 }, 0.5))
  wait(2)
  expect_near(hips.Position.y, depth, 0.4)
  shot("city_drowned_float.png")
end)
