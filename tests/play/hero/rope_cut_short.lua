-- A swing cut short by a change of form or a teleport ends there: the hero who comes back from the titan drops to the
-- street and walks, and one sent out to sea mid-flight falls into the water and swims, instead of rising on toward
-- the old hook with no rope in his hand.

--- Buys the rope and stands the hero where it reaches across the street.
local function ready_on_the_rope()
  wait(0.5)
  buy_rope()
  return rope_across_the_street(), get("Hero:AnimationController"), get("Hero:Player")
end

local function swing(controller)
  tap("ShootRope")
  wait_for(function() return controller.RopeState == 2 end, 1) -- flying
  wait(0.2)
end

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 20000 } }, function()
  local hero, controller = ready_on_the_rope()
  local manager = get("PlayerManager")

  swing(controller)
  manager:SwitchPlayer("@templates/hero/hero_heavy")
  wait(1.5)
  manager:ResetPlayer()
  wait_for(function() return controller.AnimOnGround end, 2)
  wait(0.5)
  assert(not controller.IsRopeFlying, "no longer on the rope")
  expect_near(hero.Position.y, 0, 0.2)
  shot("hero_back_from_titan_mid_swing.png")
  local walked = walk_ahead(hero, 1)
  assert(walked > 2 and hero.Position.y < 0.5, "he walks the street, " .. walked)
end)

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 20000 } }, function()
  local hero, controller, player = ready_on_the_rope()
  swing(controller)
  get("PlayerInteractionsManager"):TeleportPlayerToPosition(vector(460, 3, 0)) -- over the eastern sea
  wait_for(function() return player.IsSwiming end, 4)
  assert(not controller.IsRopeFlying, "no longer on the rope")
  local walked = walk_ahead(hero, 1)
  assert(walked > 1 and walked < 5 and player.IsSwiming, "he swims, " .. walked)
end)
