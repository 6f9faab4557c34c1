-- Kills in quick succession on the firing range: each dummy the pistol drops adds to the combo, the meter under the
-- wanted stars counts them with the weapon and the time left, the third lights the speed buff, and once the window
-- passes without a kill the meter goes and the chain is over.
run({ scene = "combo_range", fresh = true }, function()
  frames(5)
  local weapons = get("Shooter:WeaponController")
  weapons:Initialization()
  local combos = get("Combos:ComboManager")
  local animator = get("Shooter:Animator")
  local spot = get("DummyMiddle").Position
  local pistol = get("Shooter/Pistol:RangedWeapon")
  local damage = pistol.Damage
  expect_equal(active("ComboPanel"), false)

  for i, name in ipairs({ "DummyMiddle", "DummyLeft", "DummyRight" }) do
    local dummy, body = get(name .. ":HitEntity"), get(name)
    body.Position = spot
    dummy.Health = { Max = 100, Current = 4 }
    weapons:Attack()
    animator:SetBool("Fire", true)
    wait_for(function() return dummy.Dead end, 3)
    animator:SetBool("Fire", false)
    body.Position = spot + vector(12, 0, 0)
    frames(2)
    expect_equal(combos.OverallCount, i)
    expect_equal(sees("X" .. i .. " COMBO with Pistol"), true)
    if i == 2 then shot("combo_two.png") end
  end
  expect_equal(active("SpeedBuff"), true)
  expect_equal(active("DamageBuff"), true)
  expect_near(pistol.Damage, damage * 1.4)
  local timer = get("ComboTimer:Slider")
  print("window", combos.Window, "left", combos:TimeLeft(), "bar", timer.value)
  shot("combo_three.png")

  wait(combos.Window / 2)
  expect_near(get("ComboTimer:Slider").value, 0.5, 0.05)
  shot("combo_running_out.png")
  wait_for(function() return not active("ComboPanel") end, combos.Window)
  wait_for(function() return combos.OverallCount == 0 end, 0.5)
  expect_equal(active("SpeedBuff"), false)
  expect_equal(active("DamageBuff"), false)
  expect_near(pistol.Damage, damage)
  shot("combo_lapsed.png")

  -- A buff with nothing to change still keeps its time.
  local buff = get("PlainBuff:BaseBuff")
  buff:StartEffect()
  expect_equal(buff.IsActive, true)
  wait(2.2)
  expect_equal(buff.IsActive, false)
end)
