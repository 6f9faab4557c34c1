-- Jumping and sprinting cost stamina, by touch: a jump takes exactly 5 and stops the refill for a second and a half; a
-- sprint with the stick let go runs the way the hero faced on the sprint camera at 0.4 a second; crouching or aiming a
-- pistol, Jump does nothing.

local function camera_mode()
  return get("ThirdPersonBig:ThirdPersonConfigBIG").CurrentMode
end

run({ scene = "HeroYard", fresh = true, size = { 1280, 720 } }, function()
  local hero, controller = ready_in_yard()
  place_in_yard(-20, 0, -40) -- in the open
  expect_near(hero.Stamina, 100)

  tap("Jump")
  local jumped = game_time()
  local top = hero.Position.y
  wait_for(function() top = math.max(top, hero.Position.y); return controller.CurAnimState == "Jump" end, 1)
  expect_near(hero.Stamina, 95)
  wait_for(function() top = math.max(top, hero.Position.y); return controller.AnimOnGround end, 3)
  assert(top > 2 and top < 3, "a jump rises about 2.5, not " .. top)
  wait_for(function() return game_time() > jumped + 1.4 end, 2)
  expect_near(hero.Stamina, 95) -- still within the second and a half
  wait(0.5)
  assert(hero.Stamina > 95, "the refill has begun")

  local before = hero.Position
  local facing = hero.Forward
  local stamina = hero.Stamina
  local sprint = hold("Sprint")
  wait(2)
  expect_equal(hero.State, "Sprint")
  expect_equal(camera_mode(), "Sprint")
  shot("hero_sprint.png")
  local way = hero.Position - before
  local run = length(way)
  assert(run > 12, "a sprint from standing covers more than 12 in two seconds, not " .. run)
  local along = (way.x * facing.x + way.z * facing.z) / run
  assert(along > 0.95, "the sprint runs the way the hero faced, not " .. math.deg(math.acos(along)) .. " degrees off")
  expect_near(hero.Stamina, stamina - 0.4 * 2, 0.05)
  release(sprint)
  wait(0.5)
  assert(hero.State ~= "Sprint")

  local crouch = hold("Crouch")
  wait(0.3)
  expect_equal(hero.State, "Crouch")
  stamina = hero.Stamina
  tap("Jump")
  wait(0.5)
  expect_near(hero.Stamina, stamina, 0.2)
  assert(controller.CurAnimState ~= "Jump", "no jump from a crouch")
  shot("hero_crouch.png")
  release(crouch)

end)

-- Aiming a drawn pistol, Jump does nothing; once the finger lets go of Aim it jumps again.
run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 3000 } }, function()
  settle_in_city()
  open_shop()
  buy_pistol()
  close_shop()
  choose_weapon(2)
  local hero, controller = get("Hero:Player"), get("Hero:AnimationController")
  wait(0.5)
  local aim = hold("Aim")
  wait(0.3)
  expect_equal(controller.CurAnimState, "MoveAim")
  local stamina, y = hero.Stamina, hero.Position.y
  tap("Jump")
  wait(0.5)
  expect_near(hero.Stamina, stamina, 0.2)
  expect_near(hero.Position.y, y, 0.05)
  assert(controller.CurAnimState ~= "Jump", "no jump while aiming")
  release(aim)
  wait(0.5)
  tap("Jump")
  wait_for(function() return controller.CurAnimState == "Jump" end, 1)
end)
