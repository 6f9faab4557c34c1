-- The development city's test aids, from their window: the hero hurt and felled at a tap, help offers without their
-- wait, a pose copied from one hierarchy onto its double, a dummy that counts the damage it takes, and units moved
-- by one central loop.

local function aid(button)
  tap("DevToolsButton")
  wait_for(function() return reachable(button) end, 2)
  tap(button)
  wait(0.2)
end

run({ scene = "Development", fresh = true, development = true }, function()
  wait_for(function() return reachable("PauseButton") end, 15)
  settle_in_city()
  tap("DevToolsButton")
  wait(0.5)
  shot("test_aids.png")
  tap("ToolsPanel/Frame/Close")

  local hero = get("Hero:Player")
  local health = hero.Health.Current
  aid("DevHurt")
  expect_near(hero.Health.Current, health - 25, 0.5) -- health creeps back meanwhile

  aid("DevOffersAtOnce")
  expect_equal(get("HelpOffers:HelpfullAdsManager").HelpTimerLength, 0)

  aid("DevCopyPose")
  local model, double = get("Rigs/Model/Shoulder"), get("Rigs/Double/Shoulder")
  expect_near(distance(model.Position, double.Position - get("Rigs/Double").Position + get("Rigs/Model").Position), 0, 0.001)
  expect_near(get("Rigs/Double/Shoulder/Elbow").LocalScale.x, 1.2)

  -- Three hits of 10 in the dummy's first ten seconds: 30 in all, 3 a second, and not a point of health lost.
  local meter = get("DamageMeter:DPSMeter")
  local full = meter.Health.Current
  for _ = 1, 3 do meter:OnHit("Bullet", 10) end
  expect_near(meter.Health.Current, full)
  wait(10.2)
  assert(logged("Total damage: 30 DPS: 3"), "the dummy reports its ten seconds")

  aid("DevUnits")
  local unit = get("UpdateBenchmark/Unit1")
  local from = unit.Position
  local velocity = get("UpdateBenchmark/Unit1:SimpleUnit").velocity
  wait(1)
  expect_near(distance(unit.Position, from), length(velocity), 0.5)

  aid("DevFell")
  wait_for(function() return get("Hero:Player").currentRagdoll ~= nil end, 2)
end)
