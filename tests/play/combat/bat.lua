-- A swing of the baseball bat at two passers-by close in front: nothing lands in the first fifth of the swing, then
-- each loses the bat's damage once, however many of his limbs it met; afterwards the hero walks into them with the bat
-- in hand and hurts nobody. Knocked flat in the middle of a swing, he gets up with a bat that still hurts nobody it
-- brushes. A swing at nobody is heard: a passer-by a few steps off runs from it.

local function clerk_at(hero, forward, sideways)
  local ahead, side = hero.Object.Forward, hero.Object.Right
  local feet = hero.Position + ahead * forward + side * sideways
  return spawn("templates/city/npc/clerk", feet, vector(0, hero.Object.EulerAngles.y + 180, 0)):find("HumanoidStatusNPC")
end

run({ scene = "Game", fresh = true, saves = NO_SALES, profile = { MoneyPlayerInfo = 3000 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  wait(0.5)
  local weapons, bat = buy_and_draw("BASEBALL BAT", "Melee", 1)
  expect_equal(bat.Object.Name, "Bat(Clone)")
  wait(0.5)
  local hero = get("Hero:Player")
  local left, right = clerk_at(hero, 1.1, -0.35), clerk_at(hero, 1.1, 0.35)
  local full = left.Health.Current
  local damage = 40 * weapons.meleeWeaponDamageMultipler -- Damage × the MeleeWeaponDamage stat

  local finger = hold("Fire")
  wait_for(function() return bat.lastAttackTime > 0 end, 2)
  release(finger)
  local swung = game_time()
  wait(0.8 / 5 - 0.05)
  expect_equal(left.Health.Current, full)
  expect_equal(right.Health.Current, full)
  wait(1.2)
  shot("combat_bat.png")
  print(string.format("the swing began %.2f s ago", game_time() - swung))
  print("lost", full - left.Health.Current, full - right.Health.Current, "of", damage)
  expect_equal(full - left.Health.Current, damage)
  expect_equal(full - right.Health.Current, damage)

  -- With the swing over, the bat hurts nobody it brushes.
  local stick = hold("MoveStick")
  drag(stick, { 0, 70 })
  wait(1.5)
  release(stick)
  expect_equal(full - left.Health.Current, damage)
  expect_equal(full - right.Health.Current, damage)

  -- Another swing, at nobody, and a knock-down while the bat's volume is live.
  wait(1)
  finger = hold("Fire")
  wait_for(function() return bat.lastAttackTime > swung + 1 end, 2)
  release(finger)
  wait(0.8 * 0.4)
  hero:ReplaceOnRagdoll(true)
  frames(2)
  assert(not active(hero), "knocked flat in mid-swing")
  wait_for(function() return active(hero) end, 15)
  wait(1)
  expect_equal(bat.Object.Name, "Bat(Clone)")

  -- Up again with the bat in hand, he walks into a man who stands in his way, where the stick leads.
  local view = get("Camera").Object.Forward
  local ahead = vector(view.x, 0, view.z) / length(vector(view.x, 0, view.z))
  local man = spawn("templates/city/npc/clerk", hero.Position + ahead * 1.6, vector(0, 0, 0)):find("HumanoidStatusNPC")
  local whole = man.Health.Current
  frames(3)
  local nearest = distance(hero, man)
  stick = hold("MoveStick")
  drag(stick, { 0, 70 })
  for _ = 1, 90 do
    frames(1)
    nearest = math.min(nearest, distance(hero, man))
  end
  release(stick)
  print(string.format("walked to within %.2f m of him", nearest))
  assert(nearest < 0.9, "the hero walked into him")
  expect_equal(man.Health.Current, whole)

  -- A passer-by three steps to the side hears the bat's whoosh.
  wait(2)
  local at = hero.Position + hero.Object.Right * 3 + vector(0, 0.1, 0)
  local npc = get("PoolManager"):GetFromPool("@templates/city/npc/clerk", at, { 0, 0, 0, 1 })
  frames(5)
  assert(npc.CurrentControllerType ~= "Smart", "he strolls: " .. npc.CurrentControllerType)
  finger = hold("Fire")
  wait(0.7)
  release(finger)
  expect_equal(npc.CurrentControllerType, "Smart")
end)
