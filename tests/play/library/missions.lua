-- Boss fights as a player fights them: with the look pad, the fire button and the move stick.

--- Buys the assault rifle into the main slot and `rounds` packs of its rounds in the open shop.
function buy_rifle(rounds)
  buy_weapon("ASSAULT RIFLE", "Main")
  for _ = 1, rounds do tap("+60") end
end

--- From the HUD: buys the assault rifle and `rounds` packs of its rounds, leaves the shop and draws it.
function take_up_rifle(rounds)
  open_shop()
  buy_rifle(rounds)
  close_shop()
  choose_weapon(3)
end

--- Turns the view with the look pad until the crosshair rests on `target`, at `height` above its feet.
function aim_at(target, height)
  local camera = get("ViewCamera:Camera")
  local targets = get("TargetManager")
  for _ = 1, 12 do
    if not reachable("LookPad") then return end -- something came up over the controls
    local seen = camera:WorldToScreenPoint(target.Position + vector(0, height or 2, 0))
    local crosshair = targets.CurrCrosshairPosition
    local dx, dy = seen.x - crosshair.x, seen.y - crosshair.y
    if seen.z > 0 and math.abs(dx) < 6 and math.abs(dy) < 6 then return end
    local clamp = function(v) return math.max(-40, math.min(40, v * 0.3)) end
    drag("LookPad", { clamp(dx), clamp(dy) }, 0.1)
    wait(0.05)
  end
end

--- Fights the boss of the running mission until it falls: aims, fires a burst, then steps aside from what it throws.
--- Returns false when the hero falls first or the time runs out.
function fight_boss(boss_name, seconds)
  local boss = get(boss_name .. ":BossManager")
  local hero = get("Hero:Player")
  local side = 1
  local started = game_time()
  while game_time() - started < (seconds or 120) do
    if not exists(boss) or boss.HpStatus <= 0 or hero.Health.Current <= 0 then break end
    aim_at(find(boss_name), 2)
    local fire = hold("Fire")
    wait(1.5)
    release(fire)
    local stick = hold("MoveStick")
    drag(stick, { 70 * side, 0 }, 0.1)
    wait(1.5)
    release(stick)
    side = -side
  end
  return not exists(boss) or boss.HpStatus <= 0
end
