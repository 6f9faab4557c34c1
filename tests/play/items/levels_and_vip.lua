-- The level and VIP screens, opened from the shop's header. A level bought at level 1 with 1000 experience costs the
-- 1100 it skips, gives a point and leaves the experience bar at "1000/1210". At level 49 the screen has no card after
-- the next, and at 50 it shows only the top. At VIP 2 the next card promises +30% money and +60% experience; buying it
-- makes VIP 3 at once, and an item that lacked only VIP 3 no longer shows a requirement. A new level lights the hero
-- up, and the light goes out by itself once play goes on.

local LEVEL = "LevelPanel/Frame/Content/"
local VIP = "VipPanel/Frame/Content/"

local function open(button, panel)
  tap("Wallet/" .. button)
  wait_for(function() return active(panel) end, 2)
  wait(0.4)
end

run({ scene = "Game", fresh = true, date = "2030-06-15T12:00:00+00:00", saves = NO_SALES,
      profile = { MoneyPlayerInfo = 5000, ExperiencePlayerInfo = 1000 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  open_shop()
  open("Level", "LevelPanel")
  assert(sees("1000/1100"), "the bar shows the experience towards level 2")
  assert(sees("2200"), "level 2 costs the 1100 experience it skips, at 2 money each")
  tap(LEVEL .. "Raise/Buy/Upgrade")
  local counters = get("PlayerInfoManager")
  expect_equal(counters.Level, 2)
  expect_equal(counters.UpgradePoints, 1)
  expect_equal(counters.Money, 2800)
  frames(2)
  assert(sees("1000/1210"), "the experience carries over towards level 3")
  shot("levels-bought.png")
  assert(active("Hero/LevelUpEffect"), "the hero is lit up for his new level")
  tap("LevelPanel/Frame/Close")
  close_shop()
  wait(1)
  assert(active("Hero/LevelUpEffect"), "the light plays on")
  assert(get("Hero/LevelUpEffect/Sparks:ParticleSystem").ParticleCount > 0, "with its sparks")
  shot("levels-hero-lit.png")
  wait_for(function() return not active("Hero/LevelUpEffect") end, 3)
end)

run({ scene = "Game", profile = { LvLPlayerInfo = 49, MoneyPlayerInfo = 900000 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  open_shop()
  open("Level", "LevelPanel")
  assert(active(LEVEL .. "Raise/Cards/Next") and not active(LEVEL .. "Raise/Cards/AfterNext"), "no level after 50")
  assert(not active(LEVEL .. "Max"), "level 50 can still be bought")
  shot("levels-49.png")
  tap(LEVEL .. "Raise/Buy/Upgrade")
  expect_equal(get("PlayerInfoManager").Level, 50)
  frames(2)
  assert(active(LEVEL .. "Max") and not active(LEVEL .. "Raise"), "at the top only the maximum shows")
  assert(sees("YOU HAVE REACHED THE TOP LEVEL"), "and says so")
  shot("levels-50.png")
  tap("Great", 2) -- the achievement for the top level
  tap("LevelPanel/Frame/Close")
end)

run({ scene = "Game", profile = { VipLvLPlayerInfo = 2, GemsPlayerInfo = 400 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  open_shop()
  select_weapon("HomingLauncher")
  assert(active("Requirement/Panel/Vip"), "the homing launcher needs VIP 3")
  open("Vip", "VipPanel")
  assert(sees("+30%") and sees("+60%"), "VIP 3 adds 30% to money and 60% to experience")
  shot("vip-2.png")
  tap(VIP .. "Raise/Buy/Upgrade")
  expect_equal(profile("VipLvLPlayerInfo"), 3)
  expect_equal(get("PlayerInfoManager").Gems, 250)
  tap("VipPanel/Frame/Close")
  wait(1.2)
  assert(not get("Requirement:ShopInfoRequirementPanel").Shown, "the homing launcher lacks nothing any more")
  assert(active("Buy"), "and can be bought")
end)
