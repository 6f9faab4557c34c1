-- The fire button shows what the hero has in hand, as the weapon panel does: a fist with the fists, the pistol's
-- picture once the pistol is drawn, and still the pistol after a ride on a motorbike, until the fists are chosen again.

--- What the fire button shows: its picture when it has one, else the name of its glyph.
local function icon()
  local image = get("OnGroundControls/Fire/FireButton/Icon:Image")
  return image.sprite or image.icon
end

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 3000 } }, function()
  settle_in_city()
  local weapons = get("Hero:WeaponController")
  expect_equal(weapons.CurrentWeapon.Object.Name, "Fists")
  expect_equal(icon(), "punch")
  open_shop()
  buy_pistol()
  close_shop()
  choose_weapon(2)
  expect_equal(weapons.CurrentWeapon.Object.Name, "Pistol(Clone)")
  frames(1)
  expect_equal(icon(), weapons.CurrentWeapon.image)

  local interactions = get("PlayerInteractionsManager")
  interactions:TeleportPlayerToPosition(vector(-197.5, 0.3, 4))
  wait(1)
  get("PoolManager"):GetFromPool("@templates/vehicles/motorbike", vector(-199, 0.3, 4), { 0, 0, 0, 1 })
  wait(1)
  tap("GetInButton", 5)
  wait_for(function() return interactions.inVehicle end, 8)
  tap("GetOutButton", 8)
  wait_for(function() return not interactions.inVehicle end, 4)
  wait_for(function() return get("Hero:Player").enabled end, 4)
  wait(0.5)
  expect_equal(weapons.CurrentWeapon.Object.Name, "Pistol(Clone)")
  expect_equal(get("WeaponImage:Image").sprite, weapons.CurrentWeapon.image)
  expect_equal(icon(), weapons.CurrentWeapon.image)
  shot("hero_fire_icon_pistol.png")

  choose_weapon(0)
  frames(1)
  expect_equal(weapons.CurrentWeapon.Object.Name, "Fists")
  expect_equal(icon(), "punch")
end)
