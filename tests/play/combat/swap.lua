-- Swapping weapons keeps every round: the choice panel pauses play, putting the pistol away stores what it held,
-- drawing it again fills the cartridge at once, a reload cut short by the fists refills nothing and loses nothing,
-- and a pickup and a bought stack of the same rounds both reach the store.

local NINE_MM = 201 -- the shop's 9 mm rounds

run({ scene = "Game", fresh = true, saves = NO_SALES, profile = { MoneyPlayerInfo = 3000 } }, function()
  wait(0.5)
  open_shop()
  buy_pistol()
  expect_equal(get("AmmoManager"):Reserve("mm9"), 30) -- the pistol comes with a stack of its rounds
  tap("AMMO")
  tap("9 MM ROUNDS")
  tap("+30")
  close_shop()
  local rounds = bought_amount(NINE_MM)
  expect_equal(rounds, 60) -- R: the pistol's own stack and a bought one, more than three cartridges of 12

  tap("WeaponPanel")
  wait_for(function() return active("WeaponChoice") end, 2)
  expect_equal(time_scale(), 0)
  wait(0.3)
  tap("Slot2")
  wait_for(function() return not active("WeaponChoice") end, 2)
  assert(time_scale() > 0, "choosing resumes play")
  local weapons = get("Hero:WeaponController")
  local pistol = weapons.CurrentWeapon
  expect_equal(pistol.Object.Name, "Pistol(Clone)")
  wait_for(function() return sees("12 / 48") end, 2)

  for _ = 1, 3 do
    tap("Fire")
    wait(0.6)
  end
  expect_equal(pistol.AmmoInCartridgeCount, 9)
  choose_weapon(0)
  wait(0.2)
  assert(not sees("9 / 48"), "the fists have no counter")
  expect_equal(bought_amount(NINE_MM), rounds - 3)

  choose_weapon(2)
  assert(sees("12 / 45"), "the cartridge is full again at once")
  local finger = hold("Fire")
  wait_for(function() return weapons.CurrentWeapon.IsRecharging end, 8)
  release(finger)
  choose_weapon(0) -- in mid-reload
  expect_equal(bought_amount(NINE_MM), rounds - 3 - 12)

  local hero = get("Hero:Player")
  spawn("templates/pickups/bullets_mm9", hero.Position)
  wait_for(function() return bought_amount(NINE_MM) == rounds - 15 + 30 end, 3)
  open_shop()
  tap("AMMO")
  tap("9 MM ROUNDS")
  tap("+30")
  close_shop()
  expect_equal(bought_amount(NINE_MM), rounds - 15 + 60)
  choose_weapon(2)
  assert(sees("12 / " .. (rounds - 15 + 60 - 12)), "the pistol draws on both stacks")
end)
