-- Armour, a spare and a health kit bought in the shop, against a real gunman: while armour is worn his bullets leave
-- health alone; worn out, the spare goes on and the count drops to 0; worn out again, the bar hides; a lethal bullet
-- then takes the kit instead of the hero's life. Armour picked up afterwards and hit is what the next launch finds.

--- Waits for the gunman's next bullet to land on the hero.
local function next_bullet(hero, armour)
  local health, worn = hero.Health.Current, armour.Armor
  wait_for(function()
    local now = hero.Health.Current
    return math.abs(now - health) > 0.5 or armour.Armor ~= worn or hero.Dead
  end, 15)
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

  get("PlayerInteractionsManager"):TeleportPlayerToPosition(vector(-76, 0.3, -80))
  wait(1.5)
  local factions = get("FactionsManager")
  factions:ChangeRelation("Yakuza", -10 - factions:RelationValue("Yakuza"))
  local view = get("Camera").Object.Forward
  local ahead = vector(view.x, 0, view.z) / length(vector(view.x, 0, view.z))
  local gunman = get("PoolManager"):GetFromPool("@templates/city/npc/violet_punk",
    hero.Position + ahead * 12 + vector(0, 0.1, 0), { 0, 0, 0, 1 })
  gunman:ChangeController("Smart")
  wait_for(function() return gunman.CurrentController.Target == hero end, 5)

  next_bullet(hero, armour)
  assert(armour.Armor < 100, "the bullet struck the armour")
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
