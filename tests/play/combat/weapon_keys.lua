-- On a desktop the weapons answer keys: I opens the weapon choice, a digit takes the weapon in that slot, and Escape
-- closes the choice without changing the weapon in hand.

local function open_choice()
  key("I")
  wait_for(function() return active("WeaponChoice") end, 2)
  expect_equal(time_scale(), 0)
  wait(0.3)
end

local function close_with(name)
  key(name)
  wait_for(function() return not active("WeaponChoice") end, 2)
  assert(time_scale() > 0, "leaving the choice resumes play")
end

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 3000 } }, function()
  wait(0.5)
  open_shop()
  buy_pistol()
  close_shop()
  local weapons = get("Hero:WeaponController")

  open_choice()
  shot("weapon_choice_keys.png")
  close_with("Digit3")
  expect_equal(weapons.CurrentWeapon.Object.Name, "Pistol(Clone)")

  open_choice()
  close_with("Escape")
  assert(not active("PausePanel"), "the key closed the choice and opened nothing else")
  expect_equal(weapons.CurrentWeapon.Object.Name, "Pistol(Clone)")

  open_choice()
  close_with("Digit1")
  expect_equal(weapons.CurrentWeapon.Object.Name, "Fists")
end)
