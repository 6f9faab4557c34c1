-- Body armour against a punk the hero turns on himself with a punch: worn armour takes each whole blow or bullet and
-- health stays; the bar shows only while armour is worn; and what is left is kept when the game is left for the menu or
-- killed in the background.

--- Brings the hero to a quiet yard (set-up), sets a violet punk a step ahead of him (set-up) and punches him by touch,
--- so that he turns on the hero. Returns the punk.
local function punk_turned_on_the_hero()
  to_the_open_square()
  choose_weapon(0)
  local punk, status, hero = person_within_reach("violet_punk", true)
  local finger = hold("Fire")
  wait_for(function() return status.Health.Current < status.Health.Max end, 3)
  release(finger)
  wait_for(function() return punk.CurrentControllerType == "Smart" and punk.CurrentController.Target == hero end, 5)
  return punk
end

--- Waits until the punk's next blow or bullet has worn the armour down.
local function next_hit_on(armour)
  local worn = armour.Armor
  wait_for(function() return armour.Armor < worn end, 15)
end

--- Calls the punk off and takes him away, so that no later blow changes the armour.
local function call_off(punk)
  punk:ChangeController("Simple")
  destroy(punk)
  wait(0.5)
end

--- In the city just begun, lets a punk's blow or bullet wear the armour down once; returns what is left.
local function worn_down_by_a_punk()
  settle_in_city()
  local armour = get("BodyArmorManager")
  local punk = punk_turned_on_the_hero()
  next_hit_on(armour)
  call_off(punk)
  return armour.Armor
end

run({ scene = "Game", fresh = true, profile = { BodyArmor = 40.0 } }, function()
  settle_in_city()
  local hero = get("Hero:Player")
  local armour = get("BodyArmorManager")
  assert(active("ArmorBar"), "the bar shows worn armour")
  expect_near(armour.Armor, 40)
  local punk = punk_turned_on_the_hero()
  next_hit_on(armour)
  expect_near(hero.HealthCurrent, hero.HealthMax)
  shot("hero_armour.png")
  wait_for(function() return armour.Armor == 0 end, 60)
  expect_near(hero.HealthCurrent, hero.HealthMax) -- the last bit of armour took a whole hit too
  call_off(punk)
  assert(not active("ArmorBar"), "with no armour left and none owned the bar hides")
end)

-- Armour worn down and then the game left for the menu by touch: the next launch finds what was left.
run({ scene = "Game", fresh = true, profile = { BodyArmor = 30.0 } }, function()
  local left = worn_down_by_a_punk()
  tap("PauseButton")
  tap("Exit to the menu", 3)
  tap("Yes", 2)
  wait_for(function() return scene() == "Menu" end, 10)
  expect_near(profile("BodyArmor"), left)
end)

-- A phone may kill the game in the background: armour worn down before the player left is what the next launch finds,
-- and so is a spare put on just before the game is killed.
run({ scene = "Game", fresh = true, profile = { BodyArmor = 40.0, MoneyPlayerInfo = 500 } }, function()
  local left = worn_down_by_a_punk()
  suspend(1)
  expect_near(profile("BodyArmor"), left)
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
