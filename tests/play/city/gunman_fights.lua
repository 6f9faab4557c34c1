-- A violet gunman turned against the hero draws the pistol of his kind's weapon set from his right hand, stands off
-- and shoots the hero from a distance, reloading his emptied pistol under fire. A hero knocked flat is still his
-- target, as the body lying there.

run({ scene = "Game" }, function()
  wait(1)
  local hero = get("Player")
  to_the_open_square()
  local factions = get("FactionsManager")
  factions:ChangeRelation("Yakuza", -10 - factions:RelationValue("Yakuza")) -- the violet gang at war with the hero
  local view = get("Camera").Object.Forward
  local ahead = vector(view.x, 0, view.z) / length(vector(view.x, 0, view.z))
  local gunman = get("PoolManager"):GetFromPool("@templates/city/npc/violet_punk", hero.Position + ahead * 14 + vector(0, 0.1, 0), { 0, 0, 0, 1 })
  gunman:ChangeController("Smart")
  local smart = gunman.CurrentController
  local weapons = smart:find("SmartHumanoidWeaponController")
  expect_equal(weapons.WeaponCount, 2) -- a pistol and the fists
  expect_equal(weapons.CurrentWeapon.Name, "Pistol")
  local grip = gunman:find("grip.R")
  assert(distance(weapons.CurrentWeapon.Object.Position, grip.Position) < 0.3, "the pistol sits in his right hand")

  wait_for(function() return smart.Target == hero end, 5)
  local health = hero.Health.Current
  wait_for(function() return hero.Health.Current < health end, 10)
  local range = distance(gunman, hero)
  print(string.format("shot from %.1f m", range))
  assert(range > 6, "he fires from a distance, not from arm's length")
  expect_equal(gunman:find("Animator").State, "Strafing") -- aiming, he stands square to his target
  shot("city_gunman_fights.png")

  -- While he fights, the hero's aim catches him within a wider body than his own: sweep the crosshair across him.
  local targeting = get("TargetManager")
  get("CameraManager"):SetEnabled(false)
  local eye = get("Camera").Object
  local facing = gunman.Forward
  local side = gunman.Right
  local caught = 0
  for step = -40, 40 do
    local offset = side * (step * 0.1)
    eye.Position = gunman.Position + facing * 7 + vector(0, 1.2, 0) + offset
    eye:LookAt(gunman.Position + vector(0, 1.1, 0) + offset)
    frames(2)
    if targeting.AutoAimTarget == gunman.Object then caught = caught + 1 end
  end
  get("CameraManager"):SetEnabled(true)
  print(string.format("the aim caught him across %.1f m", caught * 0.1))
  assert(caught * 0.1 >= 1.2, "the aim catches a fighter across a wide body")

  -- He shoots his clip empty at the hero, reloads where he stands and fires on.
  hero.Immortal = true -- set-up: the hero outlasts a clip and more
  local gun = weapons.CurrentWeapon
  assert(wait_for(function() return gun.AmmoInCartridgeCount == 0 end, 15), "he empties his clip at the hero")
  assert(wait_for(function() return gun.IsRecharging end, 3), "and reloads under fire")
  assert(wait_for(function() return not gun.IsRecharging end, 5), "until the clip is in")
  local loaded = gun.AmmoInCartridgeCount
  assert(wait_for(function() return gun.AmmoInCartridgeCount < loaded - 1 end, 5), "then fires on")
  expect_equal(smart.Target, hero)
  hero.Immortal = false

  -- Knocked flat, the hero is the body lying there to him, and the hero again once he is up.
  hero:ReplaceOnRagdoll(true)
  frames(2)
  assert(not active(hero), "the hero lies as a ragdoll")
  local body = get("PlayerManager").PlayerAsTarget
  wait_for(function() return smart.Target == body end, 3)
  print("aims at the body: " .. body.Object.Name)
  wait_for(function() return active(hero) end, 15)
  wait_for(function() return smart.Target == hero end, 5)
end)
