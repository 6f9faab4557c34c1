-- A tank shell bursting two steps from the hero in body armour: the armour takes the blast whole, and the blast
-- throws him down and a few metres off, at the speed of a hard shove rather than a bullet's, so that his landing
-- leaves him alive to get up again.
run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 2000 } }, function()
  settle_in_city()
  open_shop()
  buy_armour()
  close_shop()
  local armour = get("BodyArmorManager")
  if not armour.BarShown then tap("ArmorButton") end
  wait(0.2)
  expect_near(armour.Armor, 100)

  local hero = get("Hero:Player")
  get("PlayerInteractionsManager"):TeleportPlayerToPosition(vector(-8, 0.3, 12))
  wait(1.5)
  local start = hero.Position
  spawn("@templates/explosions/shell", start + vector(2, 0.3, 0)):find("Explosion"):Explode()
  frames(1)
  local ragdoll = hero.currentRagdoll
  assert(ragdoll, "the blast throws him down")
  local hips = ragdoll:find("hips") or ragdoll:find("metarig/hips")
  local fastest, last, at = 0, hips.Position, game_time()
  local landed = game_time() + 3
  while game_time() < landed and not hero.Dead do
    frames(1)
    fastest = math.max(fastest, length(hips.Position - last) / (game_time() - at))
    last, at = hips.Position, game_time()
  end
  local thrown = length(vector(last.x - start.x, 0, last.z - start.z))
  print(("thrown %.1f m at up to %.1f m/s; health %.0f, armour %.0f"):format(thrown, fastest, hero.Health.Current,
    armour.Armor))
  assert(fastest > 4 and fastest < 30, "thrown at " .. fastest .. " m/s")
  assert(thrown > 1 and thrown < 15, "thrown " .. thrown .. " m")
  assert(not hero.Dead, "he lives through the landing")
  assert(hero.Health.Current > hero.Health.Max * 0.5, "the landing hurts, but no more than a bad fall")
  wait_for(function() return hero.currentRagdoll == nil end, 15)
  assert(not hero.Dead, "he gets up")
  shot("hero_blast_up.png")
end)
