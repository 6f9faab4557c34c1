-- Armour, a spare and a health kit bought in the shop, against a gunman the hero turns on himself with a punch: while
-- armour is worn his bullets leave health alone; worn out, the spare goes on and the count drops to 0; worn out again,
-- the bar hides; a lethal bullet then takes the kit instead of the hero's life. Armour picked up afterwards and hit is
-- what the next launch finds.

--- Waits for the gunman's next bullet to land on the hero.
local function next_bullet(hero, armour)
  local health, worn = hero.Health.Current, armour.Armor
  wait_for(function()
    local now = hero.Health.Current
    return math.abs(now - health) > 0.5 or armour.Armor ~= worn or hero.Dead
  end, 15)
  expect_equal(hero.LastDamageType, "Bullet")
end

--- Lets the gunman's bullets wear the worn armour out: it is gone, or a spare has gone on.
local function wear_out(hero, armour)
  repeat
    local worn = armour.Armor
    next_bullet(hero, armour)
    assert(not hero.Dead)
  until armour.Armor == 0 or armour.Armor > worn
end

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 1000 } }, function()
  settle_in_city()
  local hero = get("Player")
  local armour = get("BodyArmorManager")
  open_shop()
  tap("ARMOUR")
  tap("BodyArmor")
  tap("Buy")
  wait(0.3)
  tap("Buy")
  wait(0.3)
  tap("HEALTH")
  tap("HealthKit")
  tap("Buy")
  wait(0.3)
  close_shop()
  if not armour.BarShown then tap("ArmorButton") end -- put the first one on
  wait(0.2)
  expect_near(armour.Armor, 100)
  expect_equal(owned_on_hud("ArmorButton"), 1)
  expect_equal(owned_on_hud("HealthKitButton"), 1)

  to_the_open_square()
  -- A violet punk is set a step ahead (set-up); one punch of the fists turns him on the hero,
  -- and he draws his pistol.
  choose_weapon(0)
  local gunman, status = person_within_reach("violet_punk", true)
  local finger = hold("Fire")
  wait_for(function() return status.Health.Current < status.Health.Max end, 3)
  release(finger)
  wait_for(function() return gunman.CurrentControllerType == "Smart" and gunman.CurrentController.Target == hero end, 5)
  -- The hero backs off, and the punk stands off and shoots.
  local stick = hold("MoveStick")
  drag(stick, { 0, -70 })
  wait_for(function() return distance(gunman, hero) > 8 end, 5)
  release(stick)
  local worn = armour.Armor -- his blows at arm's length may have worn it a little already
  next_bullet(hero, armour)
  assert(armour.Armor < worn, "the bullet struck the armour")
  expect_near(hero.Health.Current, hero.Health.Max)
  shot("hero_armour_shot.png")

  wear_out(hero, armour)
  expect_near(armour.Armor, 100) -- the spare went on
  expect_equal(owned_on_hud("ArmorButton"), 0)
  expect_near(hero.Health.Current, hero.Health.Max)

  wear_out(hero, armour)
  expect_near(armour.Armor, 0)
  expect_near(hero.Health.Current, hero.Health.Max)
  wait(0.1)
  assert(not armour.BarShown, "with no spare left the bar hides")

  local before
  repeat
    before = hero.Health.Current
    next_bullet(hero, armour)
  until hero.Dead or owned_on_hud("HealthKitButton") == 0
  assert(before <= 10, "the kit waited for a lethal bullet, not one at " .. before .. " health")
  expect_equal(hero.Dead, false)
  expect_near(hero.Health.Current, hero.Health.Max)

  spawn("templates/pickups/body_armor", hero.Position + vector(0, 0, 0.3))
  wait_for(function() return armour.Armor > 0 end, 3)
  local picked = armour.Armor
  next_bullet(hero, armour)
  assert(armour.Armor < picked, "the picked-up armour took the bullet")
  picked = armour.Armor
  gunman:ChangeController("Simple")
  destroy(gunman)
  wait(0.5)
  expect_near(armour.Armor, picked)
  tap("PauseButton")
  tap("Exit to the menu", 3)
  tap("Yes", 2)
  wait_for(function() return scene() == "Menu" end, 10)
  return picked
end)

run({ scene = "Game" }, function(left)
  expect_near(profile("BodyArmor"), left)
  settle_in_city()
  assert(get("BodyArmorManager").BarShown, "the bar shows the armour kept")
  expect_near(get("BodyArmorManager").Armor, left)
end)
