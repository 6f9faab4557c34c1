-- A phone short of memory: the benchmark says so, stores the lowest settings, and lets the player choose. The bonus
-- game stores nothing, so the next start measures again; playing anyway is remembered, and then the menu's music plays.

local function music()
  local source = get("BackgroundMusic:AudioSource")
  return source.IsPlaying and source.volume or 0
end

run({ fresh = true, memory = 512 }, function()
  tap("Accept")
  wait_for(function() return scene() == "PerformanceDetecting" end, 5)
  wait_for(function() return reachable("BonusGame") end, 20)
  expect_equal(music(), 0)
  expect_equal(sent("P_QToSlow_2"), 1) -- the benchmark reports a slow device, with its value 2
  expect_equal(profile("QualityLevel"), 7)
  expect_equal(profile("FarClipPlane"), 250)
  wait(1)
  shot("slow_device_result.png")
  tap("BonusGame")
  close_advert(3)
  wait_for(function() return scene() == "Game" end, 10)
  expect_equal(profile("PerformanceDetected"), false)
end)

run({ memory = 512 }, function()
  wait_for(function() return scene() == "PerformanceDetecting" end, 5)
  wait_for(function() return reachable("PlayAnyway") end, 20)
  tap("PlayAnyway")
  wait_for(function() return scene() == "Menu" end, 10)
  expect_equal(saved("v1_3_PerformanceDetected"), '{"$content":true,"$type":"System.Boolean"}')
  tap("ConfirmPrivacy", 3)
  wait_for(function() return music() > 0 end, 5)
end)

run({ memory = 512 }, function()
  wait(1)
  expect_equal(scene(), "Menu")
end)
