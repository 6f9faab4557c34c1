-- A swing of the baseball bat at two passers-by close in front: nothing lands in the first fifth of the swing, then
-- each loses the bat's damage once, however many of his limbs it met; afterwards the hero walks into them with the bat
-- in hand and hurts nobody.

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
end)
