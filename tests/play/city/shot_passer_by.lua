-- The road of a crime: the hero shoots a passer-by, who falls as a ragdoll and leaves 80 to 120 money, taken as the
-- feed says; a wanted star lights and a police car comes. A gunman aimed at with the look pad and shot dead from 8 m,
-- his pistol still in hand, leaves the rounds of his pistol as well; and a hero at a quarter of his health finds no
-- money on whom he kills.

local function money_in_feed()
  for _, text in ipairs(texts()) do
    local amount = text:match("^(%d+) money$")
    if amount then return tonumber(amount) end
  end
end

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 3000, QualityLevel = 9, MaxCountVehicles = 6 } }, function()
  wait(0.5)
  tap("ShopButton", 5)
  wait_for(function() return active("ShopScreen") end, 2)
  wait(0.6)
  tap("Pistol")
  tap("Buy")
  wait_for(function() return active("WeaponSlots") end, 2)
  tap("Sidearm")
  wait_for(function() return not active("WeaponSlots") end, 2)
  tap("Back")
  wait_for(function() return not active("ShopScreen") and reachable("WeaponPanel") end, 3)
  tap("WeaponPanel")
  wait_for(function() return active("WeaponChoice") end, 2)
  wait(0.3)
  tap("Slot2")
  wait_for(function() return not active("WeaponChoice") end, 2)

  -- Set-up: a passer-by stands in the hero's line of fire.
  local status, hero = passer_by_ahead(6)
  local factions = get("FactionsManager")
  expect_equal(factions.WantedStars, 0)

  local purse = get("PlayerInfoManager").Money
  local finger = hold("Fire")
  wait_for(function() return status.Dead end, 6)
  release(finger)
  frames(2)
  expect_equal(count("RagdollMark") >= 1, true)
  local amount = wait_for(money_in_feed, 5) -- the money it left has been taken
  print("the feed says " .. amount .. " money")
  assert(amount >= 80 and amount <= 120, "a kill is worth 80 to 120 money, not " .. amount)
  expect_equal(get("PlayerInfoManager").Money, purse + amount)
  wait_for(function() return factions.WantedStars >= 1 end, 2)
  wait(1)
  shot("shot_passer_by.png")

  local traffic = get("TrafficManager")
  wait_for(function() return traffic.currentCopsVehicleCount >= 1 end, 30)
  print("police cars", traffic.currentCopsVehicleCount, "stars", factions.WantedStars)

  -- A violet gunman well ahead on an open square, his pistol in hand: the hero aims with the look pad and shoots him
  -- dead from afar, and he leaves money and 9 mm rounds where he fell.
  to_the_open_square()
  local view = get("Camera").Object.Forward
  local ahead = vector(view.x, 0, view.z) / length(vector(view.x, 0, view.z))
  local gunman = spawn("templates/city/npc/violet_punk", hero.Position + ahead * 8, vector(0, -90, 0))
  local gunman_status = gunman:find("HumanoidStatusNPC")
  gunman:ChangeController("Smart") -- as a guard's respawn point leaves him
  frames(3)
  local weapons = gunman.CurrentController:find("SmartHumanoidWeaponController")
  local held, nearest = weapons.CurrentWeapon.Name, distance(gunman, hero)
  local started = game_time()
  while not gunman_status.Dead and game_time() - started < 20 do
    aim_at(gunman, 1.2)
    finger = hold("Fire")
    for _ = 1, 60 do
      if gunman_status.Dead then break end
      held = weapons.CurrentWeapon and weapons.CurrentWeapon.Name or "nothing"
      nearest = math.min(nearest, distance(gunman, hero))
      frames(1)
    end
    release(finger)
  end
  assert(gunman_status.Dead, "the gunman is shot dead")
  local fell = gunman.Position
  print(string.format("the gunman fell %.1f m off, never nearer than %.1f m, holding his %s", distance(fell, hero.Position),
    nearest, held))
  assert(nearest > 6, "shot from a distance, out of reach of any blow")
  expect_equal(held, "Pistol")
  local rounds = wait_for(function()
    for _, pickup in ipairs(find_all("BulletsPickup")) do
      if active(pickup) and distance(pickup, fell) < 3 then return pickup end
    end
  end, 3)
  expect_equal(rounds.BulletType, "mm9")
  local coins = 0
  for _, pickup in ipairs(find_all("MoneyPickup")) do
    if active(pickup) and distance(pickup, fell) < 3 then coins = coins + 1 end
  end
  assert(coins >= 1, "and money")
  wait(1)
  shot("shot_gunman_drops.png")

  -- At a quarter of his health the hero finds no money on his victims. What the gunman left comes to the hero first.
  wait(3)
  hero:OnHit("Bullet", hero.Health.Current - hero.Health.Max * 0.08) -- below a quarter, allowing for his healing
  assert(hero.Health.Current <= hero.Health.Max * 0.25, "the hero is down to a quarter")
  local earlier = {}
  for _, pickup in ipairs(find_all("MoneyPickup")) do
    if active(pickup) then earlier[pickup] = true end
  end
  local last = passer_by_ahead(6)
  finger = hold("Fire")
  wait_for(function() return last.Dead end, 6)
  release(finger)
  print("health at the kill", hero.Health.Current, hero.Health.Max)
  assert(hero.Health.Current <= hero.Health.Max * 0.25, "still at a quarter when he killed")
  wait(1)
  for _, pickup in ipairs(find_all("MoneyPickup")) do
    assert(not active(pickup) or earlier[pickup], "no money from a kill at a quarter of the hero's health")
  end
end)
