-- The plasma blades in the hero's hands: a chain of kills lights their buffs one after another, each with its look on
-- the blades (the glow and hot trail of harder blows, the guard rings, the steady motes of the immunity) and, at the
-- fifth kill, the fury that ends the chain.

run({ scene = "Game", fresh = true, saves = NO_SALES, profile = { MoneyPlayerInfo = 6000, LvLPlayerInfo = 10 } }, function()
  wait(0.5)
  open_shop()
  buy_weapon("PlasmaBlades", "Melee")
  close_shop()
  choose_weapon(1)
  local weapons = get("Hero:WeaponController")
  expect_equal(weapons.CurrentWeapon.Object.Name, "PlasmaBlades(Clone)")

  local hero = get("Hero:Player")
  local blades = weapons.CurrentWeapon.Object
  local combos = get("Combos:ComboManager")
  for kill = 1, 5 do
    -- Set-up: someone frail stands within reach of the blades.
    local at = hero.Position + hero.Object.Forward * 1.1
    local victim = spawn("templates/city/npc/clerk", at, vector(0, hero.Object.EulerAngles.y + 180, 0))
    local status = victim:find("HumanoidStatusNPC")
    frames(2)
    status.Health = { Max = 100, Current = 40 }
    local finger = hold("Fire")
    assert(wait_for(function() return status.Dead end, 6), "the blow landed")
    release(finger)
    frames(3)
    expect_equal(combos.OverallCount, kill)
    if kill == 2 then
      assert(active(blades:find("EdgeTrail")), "harder blows leave a hot trail off the tip")
      shot("plasma_damage_burst.png")
    elseif kill == 3 then
      shot("plasma_immunity.png")
    elseif kill == 5 then
      -- The fury flares round the blades for its whole span; the picture waits for its flames to rise.
      local fury = blades:find("Fury:ParticleSystem")
      assert(fury.IsEmitting, "the finisher lights the fury")
      wait(0.4)
      assert(fury.ParticleCount > 35, "its flames are seen: " .. fury.ParticleCount)
      shot("plasma_fury.png")
    end
    wait(0.6)
  end
end)
