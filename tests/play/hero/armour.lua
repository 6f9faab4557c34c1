-- Body armour: worn armour takes a whole hit and health stays; the bar shows only while armour is worn, and what is
-- left is kept when the game is left.

run({ scene = "Game", fresh = true, profile = { BodyArmor = 40.0 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local hero = get("Hero:Player")
  local armour = get("BodyArmorManager")
  assert(active("ArmorBar"), "the bar shows worn armour")
  expect_near(armour.Armor, 40)
  hero:OnHit("Bullet", 25)
  expect_near(hero.HealthCurrent, hero.HealthMax)
  expect_near(armour.Armor, 15)
  shot("hero_armour.png")
  hero:OnHit("Water", 10)
  expect_near(armour.Armor, 15) -- drowning passes armour by
  hero:OnHit("Bullet", 60)
  expect_near(armour.Armor, 0)
  wait(0.1)
  assert(not active("ArmorBar"), "with no armour left and none owned the bar hides")
  return hero.HealthCurrent
end)

run({ scene = "Game", profile = { BodyArmor = 30.0 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  get("Hero:Player"):OnHit("Bullet", 5)
  load_scene("Menu")
  wait_for(function() return scene() == "Menu" end, 5)
  expect_near(profile("BodyArmor"), 25)
end)

-- A phone may kill the game in the background: armour worn down before the player left is what the next launch finds,
-- and so is a spare put on just before the game is killed.
run({ scene = "Game", fresh = true, profile = { BodyArmor = 40.0, MoneyPlayerInfo = 500 } }, function()
  settle_in_city()
  get("Hero:Player"):OnHit("Bullet", 10)
  suspend(1)
  expect_near(profile("BodyArmor"), 30)
  kill()
end)

run({ scene = "Game", profile = { BodyArmor = 0.0 } }, function()
  settle_in_city()
  expect_near(get("BodyArmorManager").Armor, 0)
  open_shop()
  buy_armour()
  close_shop()
  tap("ArmorButton")
  wait(0.2)
  expect_near(get("BodyArmorManager").Armor, 100)
  kill()
end)

run({ scene = "Game" }, function()
  settle_in_city()
  expect_near(get("BodyArmorManager").Armor, 100)
  assert(active("ArmorBar"), "the armour put on before the crash is worn")
end)
