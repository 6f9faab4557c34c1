-- Buying progress in the shop. A locked weapon's level requirement opens the level screen, where the next level is
-- bought for its experience; a superpower's VIP requirement opens the VIP screen, where the next VIP level is bought
-- and the requirement goes away.

local no_sales = {
  v1_3_SalesUpdateTime = '{"$content":135521856000000000,"$type":"System.Int64"}', -- 2030-06-15, local midnight
  v1_3_CurrentSales = '{"$content":[],"$type":"System.Collections.Generic.Dictionary`2[[System.Int32],[System.Int32]]"}',
}

run({ scene = "Game", fresh = true, date = "2030-06-15T12:00:00+00:00", saves = no_sales,
      profile = { MoneyPlayerInfo = 5000, GemsPlayerInfo = 60, ExperiencePlayerInfo = 1000 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  open_shop()
  tap("Rifle")
  assert(active("Requirement/Panel/Level"), "the rifle needs a higher level")
  tap("Requirement/Panel/Level")
  wait_for(function() return active("LevelPanel") end, 2)
  wait(0.4)
  assert(sees("2,200") or sees("2200"), "the next level costs its 1100 experience at 2 money each")
  assert(active("LevelPanel/Frame/Content/Raise/Cards/Next/Unlocks"), "level 2 unlocks the titan form")
  shot("level-screen.png")
  tap("LevelPanel/Frame/Content/Raise/Buy/Upgrade")
  local counters = get("PlayerInfoManager")
  expect_equal(counters.Level, 2)
  expect_equal(counters.Money, 2800)
  expect_equal(counters.UpgradePoints, 1)
  expect_equal(get("LevelManager").ExpForNextLevel, 1210)
  expect_equal(counters.Experience, 1000)
  tap("LevelPanel/Frame/Close")

  tap("SUPERPOWERS")
  tap("ShockLanding")
  assert(active("Requirement/Panel/Vip"), "the superpower needs VIP 1")
  tap("Requirement/Panel/Vip")
  wait_for(function() return active("VipPanel") end, 2)
  wait(0.4)
  assert(sees("+10%") and sees("+20%"), "VIP 1 adds a tenth to money and a fifth to experience")
  shot("vip-screen.png")
  tap("VipPanel/Frame/Content/Raise/Buy/Upgrade")
  expect_equal(counters.VipLevel, 1)
  expect_equal(counters.Gems, 10)
  expect_equal(profile("VipLvLPlayerInfo"), 1)
  tap("VipPanel/Frame/Close")
  wait(1.2)
  assert(not get("Requirement:ShopInfoRequirementPanel").Shown, "nothing is missing any more")
end)

-- Upgrade points: the HUD's button opens the upgrade screen, where a point raises a stat by one cell.
run({ scene = "Game", profile = { UpgradePointsPlayerInfo = 2 } }, function()
  wait_for(function() return reachable("UpgradePointsButton") end, 10)
  tap("UpgradePointsButton")
  wait_for(function() return active("UpgradeScreen") end, 2)
  wait(0.5)
  expect_equal(time_scale(), 0)
  assert(sees("HEALTH") and sees("STAMINA"), "the first tab lists the body's stats")
  shot("upgrades.png")
  tap("UpgradeScreen/Content/Rows/Row(Clone)/Raise")
  expect_equal(profile("Health"), 1)
  expect_equal(get("PlayerInfoManager").UpgradePoints, 1)
  expect_near(get("Hero:Player").Health.Max, 125, 0.01) -- the table's next value
  tap("UpgradeScreen/Content/Tabs/Tab(Clone)", 1)
  tap("Back")
  wait_for(function() return not active("UpgradeScreen") end, 2)
  assert(time_scale() > 0, "play resumes")
end)
