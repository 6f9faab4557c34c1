-- The rope yanks a street bin: the hero hooks a bin on the pavement ahead by touch, and half a second later the bin
-- is torn loose and flies toward him.

--- Where the camera's ray through the crosshair comes down to the height `y`.
local function crosshair_at_height(y)
  local camera = get("ViewCamera")
  local lens = get("ViewCamera:MultiCamera")
  local point = get("CombatHud:TargetManager").CurrCrosshairPosition
  local half = math.tan(math.rad(lens.fieldOfView / 2))
  local sx, sy = (point.x - 640) / 360 * half, (point.y - 360) / 360 * half
  local f, r, u = camera.Forward, camera.Right, camera.Up
  local dir = vector(f.x + r.x * sx + u.x * sy, f.y + r.y * sx + u.y * sy, f.z + r.z * sx + u.z * sy)
  local t = (y - camera.Position.y) / dir.y
  return camera.Position + vector(dir.x * t, dir.y * t, dir.z * t)
end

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
  print("bin", placed, "hero", hero.Position, distance(placed, hero.Position))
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
