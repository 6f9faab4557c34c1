-- The minigun, bought with gems and held down: its barrels spin up, it fires a stream of rounds from its reserve, and
-- a passer-by two steps ahead under the crosshair goes down under it.

run({ scene = "Game", fresh = true, saves = NO_SALES, profile = { GemsPlayerInfo = 200, VipLvLPlayerInfo = 2 } }, function()
  wait(0.5)
  open_shop()
  buy_weapon("Minigun", "Heavy")
  close_shop()
  choose_weapon(4)
  local weapons = get("Hero:WeaponController")
  expect_equal(weapons.CurrentWeapon.Object.Name, "Minigun(Clone)")

  -- Set-up: a passer-by two steps ahead of the hero, where the crosshair's ray passes at chest height.
  local hero = get("Hero:Player")
  local camera = get("ViewCamera")
  local at = crosshair_at_height(hero.Position.y + 1.3)
  local away = vector(at.x - hero.Position.x, 0, at.z - hero.Position.z)
  local length = math.sqrt(away.x * away.x + away.z * away.z)
  local feet = hero.Position + vector(away.x / length * 2, 0, away.z / length * 2)
  local status = spawn("templates/city/npc/clerk", feet, vector(0, -90, 0)):find("HumanoidStatusNPC")
  frames(3)
  local before = status.Health.Current
  local finger = hold("Fire")
  wait(3)
  shot("minigun_fire.png")
  release(finger)
  print("minigun", before, status.Health.Current, status.Dead, weapons.CurrentWeapon.AmmoInCartridgeCount)
  assert(weapons.CurrentWeapon.AmmoInCartridgeCount < 120, "the held trigger fires")
  assert(status.Dead or status.Health.Current < before, "the rounds strike the passer-by ahead")
end)
