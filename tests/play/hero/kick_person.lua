-- The super kick, bought in the shop, on a passer-by, by touch: under 50 stamina there is no button, at 50 it shows;
-- a tap spends the 50 at once, half a second later the passer-by takes 100 of melee damage and flies off as a ragdoll,
-- and even with stamina to spare the button stays away for three seconds. A kick always ends, whatever it strikes or
-- if the game is left.

local function clerk_ahead(hero, health)
  local at = hero.Position + vector(0, 0, 1.3)
  local status = spawn("templates/city/npc/clerk", at, vector(0, 180, 0)):find("HumanoidStatusNPC")
  status.Health = { Max = health, Current = health }
  frames(3)
  return status
end

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 10000, LvLPlayerInfo = 6 } }, function()
  settle_in_city()
  buy_powers("SuperKick")
  local hero = get("Hero")
  local player = get("Hero:Player")
  hero.Position = vector(-148.5, 0.15, 20) -- set-up: a quiet stretch of pavement
  hero.EulerAngles = vector(0, 0, 0)
  wait(1)
  local clerk = clerk_ahead(hero, 300)
  wait(0.3)
  assert(reachable("SuperKick"), "the bought kick offers itself with full stamina")

  -- A tap spends 50 at once; the blow comes half a second later and throws the passer-by as a ragdoll.
  local where = clerk.Position
  local pressed = game_time()
  local finger = hold("SuperKick")
  frames(1)
  expect_near(player.Stamina, 50, 0.5)
  release(finger)
  wait_for(function() return game_time() > pressed + 0.4 end, 1)
  expect_near(clerk.Health.Current, 300)
  assert(active(clerk), "the blow has not come yet")
  wait_for(function() return not active(clerk) end, 0.3)
  local blow = game_time() - pressed
  assert(blow < 0.55, "the blow comes half a second after the press, not " .. blow)
  expect_near(clerk.Health.Current, 200)
  local ragdoll = nil
  for _, wake in ipairs(find_all("RagdollWakeUper")) do
    local hips = wake.Parent
    if active(wake) and hips and distance(hips, where) < 4 then ragdoll = hips end
  end
  assert(ragdoll, "the passer-by lies as a ragdoll that can get up")
  wait(0.5)
  -- Kicked from beside a building, the view backs into its wall: it stays over his shoulder, not in his head.
  local head_room = distance(get("ViewCamera"), hero:find("head"))
  assert(head_room > 0.85, "the camera keeps clear of his head, " .. head_room)
  local thrown = distance(ragdoll, where)
  assert(thrown > 3, "the kick throws the passer-by, " .. thrown .. " units")

  -- With the 50 left over, the button still stays away for three seconds.
  local second = clerk_ahead(hero, 300)
  wait_for(function() return game_time() > pressed + 2.8 end, 3)
  assert(player.Stamina >= 50, "stamina to spare, " .. player.Stamina)
  assert(not reachable("SuperKick"), "with stamina to spare the kick waits three seconds")
  wait_for(function() return reachable("SuperKick") end, 0.6)
  assert(game_time() > pressed + 2.95)
  expect_near(second.Health.Current, 300)

  -- The kick is over: he jumps again, at 5 stamina a jump, which brings it under 50, and the button goes; as the
  -- stamina fills again it comes back at 50.
  while player.Stamina >= 50 do
    local before = player.Stamina
    tap("Jump")
    wait(1.2) -- up and down again, before the refill starts
    assert(player.Stamina < before, "he jumps after the kick, at " .. player.Stamina .. " stamina")
  end
  frames(2)
  assert(not reachable("SuperKick"), "no kick under 50 stamina, at " .. player.Stamina)
  while player.Stamina < 50 do
    assert(not reachable("SuperKick"), "no kick at " .. player.Stamina)
    frames(1)
  end
  frames(2)
  assert(reachable("SuperKick"), "the kick shows at 50 stamina")

  -- One who cannot fall as a ragdoll takes the blow standing, and the kick is over all the same.
  second.Ragdollable = false
  local kick = get("Hero/SuperKick:SuperKick")
  tap("SuperKick")
  expect_equal(kick.IsInKickState, true)
  expect_near(player.Stamina, 0, 0.5)
  wait(0.7)
  expect_near(second.Health.Current, 200)
  expect_equal(kick.IsInKickState, false)

  -- Leaving for the menu in the middle of a kick leaves nothing half done for the next game. (Set-up: the police let
  -- the kicks go, so that no patrol comes to arrest him while his stamina fills.)
  get("FactionsManager"):ResetPoliceRelations()
  clerk_ahead(hero, 300)
  wait_for(function() return reachable("SuperKick") end, 60) -- the stamina fills again
  tap("SuperKick")
  expect_equal(kick.IsInKickState, true)
  load_scene("Menu")
  wait_for(function() return scene() == "Menu" end, 10)
  wait(1)
  load_scene("Game")
  wait_for(function() return scene() == "Game" end, 10)
  settle_in_city()
  expect_equal(get("Hero/SuperKick:SuperKick").IsInKickState, false)

  -- The picture: looking along the kick, the passer-by in the air ahead of the hero.
  hero = get("Hero")
  hero.Position = vector(-148.5, 0.15, 20)
  hero.EulerAngles = vector(0, 0, 0)
  wait(1)
  turn_view_to(0)
  local posed = clerk_ahead(hero, 300)
  wait_for(function() return reachable("SuperKick") end, 60)
  tap("SuperKick")
  wait_for(function() return not active(posed) end, 1)
  wait(0.15)
  shot("hero_kick_person.png")
end)

-- The view swung round first, the hero walks up to a passer-by on the stick: the kick offers itself once he stands
-- before him, whichever way the view was turned; and a passer-by put out of the kick's reach is forgotten.
run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 10000, LvLPlayerInfo = 6 } }, function()
  settle_in_city()
  buy_powers("SuperKick")
  local hero = get("Hero")
  local kick = get("Hero/SuperKick:SuperKick")
  for _, swipe in ipairs({ 400, -300, 853 }) do
    hero.Position = vector(-148.5, 0.15, 14) -- set-up: a quiet stretch of pavement
    hero.EulerAngles = vector(0, 0, 0)
    wait(1)
    release(drag("LookPad", { swipe, 0 }, 0.5))
    wait(0.5)
    local clerk = spawn("templates/city/npc/clerk", vector(-148.5, 0.15, 21), vector(0, 180, 0))
    local legs = thumb_on_stick()
    assert(wait_for(function()
      legs.towards(clerk.Position)
      return distance(clerk, hero) < 1.8
    end, 10), "the hero walks up to the passer-by")
    legs.release()
    assert(wait_for(function() return reachable("SuperKick") end, 1), "the kick offers itself after a swipe of " .. swipe)
    destroy(clerk)
    wait(0.5)
  end

  -- Put beyond the kick's reach of 5, he is forgotten; within it, he is still the target.
  local clerk = spawn("templates/city/npc/clerk", hero.Position + hero.Forward * 1.3, vector(0, 180, 0))
  wait_for(function() return kick.Target end, 1)
  clerk.Position = hero.Position + hero.Forward * 4.9
  frames(3)
  assert(kick.Target, "still the target at 4.9")
  clerk.Position = hero.Position + hero.Forward * 5.2
  frames(3)
  assert(not kick.Target, "forgotten beyond 5")
  assert(not reachable("SuperKick"), "and no kick")
end)
