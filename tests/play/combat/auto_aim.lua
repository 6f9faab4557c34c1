-- Auto-aim, on by default: with a gun drawn and a passer-by centred, the crosshair turns red within about half a
-- second and glides onto him; held fire lets go of him. One tap on the toggle turns it off for good: after a restart
-- the crosshair neither moves nor reddens.

--- Sets a clerk down where the ray through the crosshair's resting point passes at his shoulders, above the point
--- that auto-aim makes for.
local function passer_by_centred()
  local hero = get("Hero:Player")
  local at = crosshair_at_height(hero.Position.y + 1.6)
  return spawn("templates/city/npc/clerk", vector(at.x, hero.Position.y, at.z), vector(0, -90, 0)):find("HumanoidStatusNPC")
end

local function red(color) return color[1] > 0.9 and color[2] < 0.1 and color[3] < 0.1 end

run({ scene = "Game", fresh = true, saves = NO_SALES, profile = { MoneyPlayerInfo = 3000 } }, function()
  wait(0.5)
  expect_equal(profile("AutoAim"), true)
  open_shop()
  buy_pistol()
  close_shop()
  choose_weapon(2)
  local targets = get("CombatHud:TargetManager")
  local crosshair = get("Crosshair:Image")
  local rest = targets.CurrCrosshairPosition
  assert(not red(crosshair.color), "white while nothing is in sight")

  local clerk = passer_by_centred()
  local start = game_time()
  wait_for(function() return red(crosshair.color) end, 1)
  local took = game_time() - start
  print(string.format("red after %.2f s", took))
  assert(took < 0.7, "it reddens within about half a second")
  local aim = get("ViewCamera:Camera"):WorldToScreenPoint(clerk.Position + vector(0, 1.2, 0))
  local function off(point) return math.sqrt((point.x - aim.x) ^ 2 + (point.y - aim.y) ^ 2) end
  local before = targets.CurrCrosshairPosition
  wait(0.15)
  local midway = targets.CurrCrosshairPosition
  wait(0.6)
  local after = targets.CurrCrosshairPosition
  print(string.format("off the aim point: %.1f, %.1f, %.1f px", off(rest), off(midway), off(after)))
  assert(off(midway) < off(rest) and off(midway) > off(after) and off(after) < 3, "it glides onto him")
  shot("combat_auto_aim.png")

  local finger = hold("Fire")
  wait(0.3)
  assert(not red(crosshair.color), "held fire lets go and gives back the colour")
  release(finger)

  tap("AutoAim")
  wait(0.2)
  expect_equal(profile("AutoAim"), false)
end)

run({ scene = "Game" }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  wait(0.5)
  choose_weapon(2)
  local targets = get("CombatHud:TargetManager")
  local crosshair = get("Crosshair:Image")
  expect_equal(targets.UseAutoAim, false)
  local rest = targets.CurrCrosshairPosition
  passer_by_centred()
  wait(1.5)
  assert(not red(crosshair.color), "it stays white")
  local still = targets.CurrCrosshairPosition
  expect_equal(still.x, rest.x)
  expect_equal(still.y, rest.y)
end)
