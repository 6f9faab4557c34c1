-- The hero does not fire on a friend: with a gun drawn on a punk of the gang he has won over, held fire spends no
-- round, and his fists do the punk no harm. On a clerk, who stands neutral, the gun fires.

local profile = { MoneyPlayerInfo = 3000 }
for key, value in pairs(VIOLET_GANG_WON_OVER) do profile[key] = value end
run({ scene = "Game", fresh = true, saves = NO_SALES, profile = profile }, function()
  wait(0.5)
  local weapons = draw_pistol()

  local factions = get("FactionsManager")
  local friend = passer_by_under_crosshair(4, "templates/city/npc/violet_punk")
  local before = friend.Health.Current
  local finger = hold("Fire")
  wait(3)
  release(finger)
  expect_equal(weapons.CurrentWeapon.AmmoInCartridgeCount, 12)
  expect_equal(friend.Health.Current, before)

  -- Bare-handed, within reach: the blows land on nobody.
  choose_weapon(0)
  local near = passer_by_under_crosshair(1, "templates/city/npc/violet_punk")
  finger = hold("Fire")
  wait(1.5)
  release(finger)
  expect_equal(near.Health.Current, near.Health.Max)
  expect_equal(factions.WantedStars, 0)

  -- A clerk under the crosshair, neutral: the gun fires on him. (The punks step out of the way.)
  friend.Object.Position = friend.Object.Position + vector(0, 0, 40)
  near.Object.Position = near.Object.Position + vector(0, 0, -40)
  choose_weapon(2)
  local clerk = passer_by_under_crosshair(4)
  before = clerk.Health.Current
  finger = hold("Fire")
  wait(2)
  release(finger)
  assert(weapons.CurrentWeapon.AmmoInCartridgeCount < 12, "a neutral passer-by is fired on")
  assert(clerk.Dead or clerk.Health.Current < before, "and hit")
end)
