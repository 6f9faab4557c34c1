-- The development city's test aids, from their window: the hero hurt and felled at a tap, help offers without their
-- wait, a dummy that counts the damage it takes, units moved by one central loop, and a spray of water thrown up
-- beside the hero. The tools' window opens beside it, and neither hides the other.

local function aid(button)
  tap("DevToolsButton")
  wait_for(function() return reachable(button) end, 2)
  tap(button)
  wait(0.2)
end

run({ scene = "Development", fresh = true, development = true }, function()
  wait_for(function() return reachable("PauseButton") end, 15)
  settle_in_city()
  tap("ToolsButton")
  tap("DevToolsButton")
  wait(0.5)
  shot("test_aids.png")
  -- Every button of either window can be touched while both are open.
  for _, button in ipairs({ "DevHurt", "DevFell", "DevOffersAtOnce", "DevHitDummy", "DevUnits", "DevSpray", "DevCopyPose", "DevCopyRig",
                            "DevPlaceCrates", "DevDefaultForm", "DevDebugLines", "DevToolsWindow/Frame/Close" }) do
    assert(reachable(button), button .. " is covered")
  end
  local aids, tools = get("ToolsPanel/Frame"), get("DevToolsWindow/Frame")
  assert(point_of(aids)[1] + 210 < point_of(tools)[1] - 350, "the two windows stand apart")
  tap("DevToolsWindow/Frame/Close")
  tap("ToolsPanel/Frame/Close")

  local hero = get("Hero:Player")
  local health = hero.Health.Current
  aid("DevHurt")
  expect_near(hero.Health.Current, health - 25, 0.5) -- health creeps back meanwhile

  aid("DevOffersAtOnce")
  expect_equal(get("HelpOffers:HelpfullAdsManager").HelpTimerLength, 0)

  -- Three hits of 10 in the dummy's first ten seconds: 30 in all, 3 a second, and not a point of health lost.
  local meter = get("TrainingDummy:DPSMeter")
  local full = meter.Health.Current
  tap("DevToolsButton")
  wait_for(function() return reachable("DevHitDummy") end, 2)
  for _ = 1, 3 do tap("DevHitDummy") end
  tap("ToolsPanel/Frame/Close")
  expect_near(meter.Health.Current, full)
  wait(10.2)
  assert(logged("Total damage: 30 DPS: 3"), "the dummy reports its ten seconds")

  aid("DevUnits")
  local unit = get("UpdateBenchmark/Unit1")
  local from = unit.Position
  local velocity = get("UpdateBenchmark/Unit1:SimpleUnit").velocity
  wait(1)
  expect_near(distance(unit.Position, from), length(velocity), 0.5)

  aid("DevSpray")
  local spray = get("WaterSpray")
  expect_near(spray.Position, vector(-146, 0.5, 16))
  assert(get("WaterSpray/Droplets:ParticleSystem").ParticleCount > 0, "the water flies")
  shot("test_aids_spray.png")

  aid("DevFell")
  wait_for(function() return get("Hero:Player").currentRagdoll ~= nil end, 2)
end)
