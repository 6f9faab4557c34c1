-- Drowning, by touch: the hero in armour, out of breath from jumping on the quay, swims out with a pistol drawn; in the
-- water the fists come out and stamina drains at 0.4 a second; with none left he loses a tenth of his health a second
-- while the armour stays whole. Every offer declined, he is back at the nearest port for 500, the death counts as
-- drowning, and he walks off with his pistol still his.

run({ fresh = true, profile = { MoneyPlayerInfo = 3000, BodyArmor = 50.0 } }, function()
  enter_city() -- from the menu, which starts the adverts that the offers need
  local weapons = draw_pistol()
  local hero = get("Hero:Player")
  local armour = get("BodyArmorManager")
  local lessons = get("HardLessons:SuicideAchievment")
  local before = #lessons.deathYouNeed
  wait_for(function() return get("HelpOffers:HelpfullAdsManager").IsReady end, 20)

  -- On the northern harbour's quay he jumps himself out of breath, a twentieth of his stamina a jump; then out to sea.
  local controller = get("Hero:AnimationController")
  get("PlayerInteractionsManager"):TeleportPlayerToPosition(vector(397, 0.3, 50))
  wait(0.5)
  assert(controller.AnimOnGround and not hero.IsSwiming, "on the quay")
  while hero.Stamina > 15 do
    wait_for(function() tap("Jump"); return controller.CurAnimState == "Jump" end, 3)
    wait_for(function() return controller.AnimOnGround end, 3)
  end
  assert(not hero.IsSwiming, "still on the quay")
  local view = get("Camera").Object.Forward
  local across = math.sqrt(view.x * view.x + view.z * view.z)
  local stick = hold("MoveStick")
  drag(stick, { 90 * view.z / across, 90 * view.x / across }) -- eastward, whichever way the view looks: the sea
  wait_for(function() return hero.IsSwiming end, 8)
  release(stick)
  wait(0.5)
  expect_equal(weapons.CurrentWeapon.Object.Name, "Fists")
  local stamina = hero.Stamina
  wait(2)
  expect_near(hero.Stamina, stamina - 0.8, 0.05)
  shot("hero_swimming_out.png")

  wait_for(function() return active("YesNoDialog/Content") end, 30) -- as his breath runs out
  assert(sees("Out of breath!"))
  tap("No") -- every offer declined
  wait_for(function() return hero.Stamina <= 0 end, 40)
  wait(0.1)
  local health, at = hero.HealthCurrent, game_time()
  wait(2)
  local lost = (health - hero.HealthCurrent) / (game_time() - at)
  expect_near(lost, hero.HealthMax / 10, 1) -- less what health regains meanwhile
  expect_near(armour.Armor, 50)
  wait_for(function() return hero.Dead end, 10)

  -- Every offer declined (the stamina offer's cooldown may keep the paid resurrection's away).
  local charged = false
  wait_for(function()
    if reachable("No") then tap("No") end
    charged = charged or sees("-500 money")
    return charged and not hero.Dead and not active("DeathPanel")
  end, 30)
  local feet = get("Hero").Position
  local port1, port2 = get("Port1").Position, get("Port2").Position
  local nearest = distance(feet, port1) < distance(feet, port2) and port1 or port2
  assert(distance(feet, nearest) < 2, "back at the nearest port")
  assert(distance(nearest, vector(452, 0, 0)) <= distance(port1 == nearest and port2 or port1, vector(452, 0, 0)),
    "the port nearest to where he drowned")
  expect_equal(get("PlayerInfoManager").Money, 3000 - 500 - 500) -- the pistol and the port
  wait_for(function() return #lessons.deathYouNeed == before - 1 end, 8)
  for _, kind in ipairs(lessons.deathYouNeed) do assert(kind ~= "Drowing", "the death counted as drowning") end
  shot("hero_back_at_port.png")
  -- He comes back with the fists he swam with, and the pistol is still his to draw: drowning costs no weapon.
  expect_equal(weapons.CurrentWeapon.Object.Name, "Fists")
  choose_weapon(2)
  expect_equal(weapons.CurrentWeapon.Object.Name, "Pistol(Clone)")

  wait(0.5)
  assert(not hero.IsSwiming)
  stick = hold("MoveStick")
  drag(stick, { 0, 70 })
  local from = get("Hero").Position
  wait(1)
  expect_equal(get("Hero:AnimationController").CurAnimState, "Move")
  release(stick)
  assert(distance(get("Hero").Position, from) > 2, "and walks off")
  assert(not hero.IsSwiming and get("Hero:AnimationController").AnimOnGround, "on dry land")
end)
