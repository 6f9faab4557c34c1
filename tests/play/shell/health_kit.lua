-- The HUD's health-kit button: the shop on the health kits when none is owned; once bought it shows how many, and a
-- tap uses one only when the hero is hurt, filling his health.

local function shown()
  return tonumber(get("HealthKitButton/Count/Amount:Text").text)
end

run({ fresh = true, profile = { MoneyPlayerInfo = 5000 } }, function()
  enter_city()
  tap("HealthKitButton", 6)
  wait_for(function() return active("ShopScreen") end, 2)
  expect_equal(time_scale(), 0)
  wait(0.6)
  assert(reachable("HealthKit"), "the shop opens on the health kits")
  tap("HealthKit")
  tap("Buy")
  wait(0.3)
  tap("Buy")
  wait(0.3)
  local owned = bought_amount(801) or 0
  assert(owned >= 2, "two kits bought, " .. owned .. " owned")
  close_shop()
  expect_equal(shown(), owned)

  local hero = get("Hero:Player")
  expect_near(hero.Health.Current, hero.Health.Max)
  tap("HealthKitButton")
  wait(0.3)
  expect_equal(shown(), owned)
  expect_equal(bought_amount(801), owned)

  hero:OnHit("Bullet", 40)
  assert(hero.Health.Current < hero.Health.Max - 30, "hurt: " .. hero.Health.Current)
  tap("HealthKitButton")
  wait(0.3)
  expect_near(hero.Health.Current, hero.Health.Max)
  expect_equal(shown(), owned - 1)
  expect_equal(bought_amount(801), owned - 1)
  assert(not active("ShopScreen"), "with a kit in hand the shop stays shut")
end)
