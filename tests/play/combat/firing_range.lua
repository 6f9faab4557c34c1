-- The road of a shot on the firing range: the shooting state fires the pistol once per attack delay, each round takes a
-- cartridge, lights the muzzle and strikes the dummy under the crosshair; an empty pistol reloads from its reserve.
run({ scene = "combat_range", fresh = true }, function()
  frames(5)
  local weapons = get("Shooter:WeaponController")
  weapons:Initialization()
  local pistol = get("Shooter/Pistol:RangedWeapon")
  local dummy = get("DummyMiddle:HitEntity")
  expect_equal(pistol.AmmoCountText, "12 / 36")
  shot("combat_range_ready.png")

  weapons:Attack()
  get("Shooter:Animator"):SetBool("Fire", true)
  wait_for(function() return pistol.AmmoInCartridgeCount < 12 end, 2)
  frames(1)
  shot("combat_range_firing.png")
  wait_for(function() return pistol.AmmoInCartridgeCount == 0 end, 10)
  get("Shooter:Animator"):SetBool("Fire", false)
  print("dummy health", dummy.HealthCurrent, pistol.LastHitPosition, get("CombatHud:TargetManager").CurrCrosshairPosition)
  expect_equal(dummy.HealthCurrent < 100, true)

  -- A grenade's blast among the other two: the nearer loses more, and the blast shows fire and smoke.
  local left, right = get("DummyLeft:HitEntity"), get("DummyRight:HitEntity")
  spawn("templates/explosions/ballistic", { -0.6, 0.3, 9 }):Explode()
  frames(12)
  shot("combat_range_blast.png")
  print("blast", left.HealthCurrent, right.HealthCurrent)
  expect_equal(left.HealthCurrent < right.HealthCurrent, true)

  -- The effect players of the development stage, and the selection over the listed weapons.
  get("BloodSFX"):Emit(vector(2.2, 1.4, 9.7))
  get("SparksSFX"):Emit(vector(0, 1.5, 15.6))
  weapons:SwitchWeapon(true)
  expect_equal(weapons.CurrentWeapon.Object.Name, "Bat")
  weapons:SwitchWeapon(false)
  expect_equal(weapons.CurrentWeapon.Object.Name, "Pistol")

  -- One tap on the switch turns auto-aim off, and the choice is kept.
  expect_equal(profile("AutoAim"), true)
  tap("AutoAim")
  expect_equal(profile("AutoAim"), false)
end)

run({ scene = "combat_range" }, function()
  frames(40)
  expect_equal(get("CombatHud:TargetManager").UseAutoAim, false)
  expect_equal(active("AutoAim/Off"), true)
end)
