-- An incendiary round among the passers-by: the burning ground takes the same few points from each one inside on every
-- tick, however many limbs stand in it, stops while the game is paused, spares whoever steps out, pays the hero
-- experience for those it kills, and once it has burnt out hurts nobody.

run({ scene = "Game", fresh = true, saves = NO_SALES, profile = { MoneyPlayerInfo = 60000, LvLPlayerInfo = 10 } }, function()
  wait(0.5)
  open_shop()
  buy_weapon("IncendiaryLauncher", "Heavy")
  close_shop()
  choose_weapon(4)
  local weapons = get("Hero:WeaponController")
  expect_equal(weapons.CurrentWeapon.Object.Name, "IncendiaryLauncher(Clone)")

  -- Fire on the pavement a few steps ahead.
  release(drag("LookPad", { -90, -70 }, 0.3))
  local finger = hold("Fire")
  wait_for(function() return find("FirePool(Clone)") ~= nil and get("FirePool(Clone):DamageOverTimeArea").IsActive end, 8)
  release(finger)
  local pool = get("FirePool(Clone):DamageOverTimeArea")
  wait(3) -- grown to its full size

  -- Set-up: two passers-by stand in the flames, a frail one and a sturdy one.
  local centre = pool.Object.Position
  local function clerk(dx, health)
    local status = spawn("templates/city/npc/clerk", centre + vector(dx, 0, 0), vector(0, 0, 0)):find("HumanoidStatusNPC")
    frames(2)
    status.Health = { Max = 100, Current = health }
    return status
  end
  local frail, sturdy = clerk(-0.8, 10), clerk(0.8, 100)
  local experience = get("PlayerInfoManager").Experience
  wait(0.55)
  local burnt = sturdy.Health.Current
  assert(burnt == 100 - pool.DamagePerTic or burnt == 100 - 2 * pool.DamagePerTic, "one tick takes its points once: " .. burnt)

  -- Paused, the fire takes nothing.
  tap("PauseButton")
  wait_for(function() return time_scale() == 0 end, 2)
  local paused = sturdy.Health.Current
  wait(1.5)
  expect_equal(sturdy.Health.Current, paused)
  tap("PausePanel/Buttons/Resume")
  wait_for(function() return time_scale() > 0 end, 2)

  wait_for(function() return frail.Dead end, 3)
  shot("fire_pool_people.png")
  assert(get("PlayerInfoManager").Experience > experience, "a death in the fire pays the hero")

  -- The sturdy one gets out of the fire (set-up: he is taken clear of it) and loses nothing more.
  sturdy.Object.Position = centre + vector(12, 0, 0)
  frames(3)
  local clear = sturdy.Health.Current
  wait(3 * pool.TicPeriod)
  expect_equal(sturdy.Health.Current, clear)

  -- Once the fire has burnt for its span, someone who walks onto the spot is not hurt.
  wait_for(function() return not pool.IsActive end, pool.EffectDuration)
  local late = clerk(0, 100)
  wait(3 * pool.TicPeriod)
  expect_equal(late.Health.Current, 100)
end)
