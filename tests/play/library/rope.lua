-- Shared steps of the rope's scripts.

--- Buys wall climbing and the rope in the shop, by touch.
function buy_rope()
  buy_powers("WallClimb", "Rope")
end

--- Across the street from the start, the view turned and raised onto a building's wall, the rope's button ready.
--- Returns the hero.
function rope_across_the_street()
  local hero = get("Hero")
  hero.Position = hero.Position + vector(0, 0, -16)
  wait(0.5)
  local pad = hold("OnGroundControls/LookPad")
  drag(pad, { -250, 110 })
  release(pad)
  wait(1)
  wait_for(function() return reachable("ShootRope") end, 3)
  return hero
end
