-- The labelled analytics events as the menu authors them: one record for every label but "Disabled", none twice, with
-- events sent every time, once a run and once an install among them; and a label sent from the menu reaches the log.

run({ scene = "Menu", fresh = true, saves = { PrivacyPolicyAcceptedKey = 1 },
      profile = { PerformanceDetected = true, PPConfirmed = true, WasShownOnVersion = "1.0.0" } }, function()
  local events = get("AnalyticsEvents:AnalyticsEventHelper").Events
  expect_equal(#events, 31)
  local labels, guards = {}, { every = 0, run = 0, install = 0 }
  for _, event in ipairs(events) do
    assert(not labels[event.EventLabel], event.EventLabel .. " is authored twice")
    labels[event.EventLabel] = true
    local guard = event.OnePerLifetime and "install" or event.OnePerSession and "run" or "every"
    guards[guard] = guards[guard] + 1
  end
  assert(not labels.Disabled, "Disabled is no event")
  for guard, count in pairs(guards) do assert(count > 0, "no event is sent " .. guard) end

  -- Settings, once a run however often the panel opens.
  clear_menu_prompts()
  for _ = 1, 2 do
    tap("Settings", 3)
    wait(0.5)
    key("Escape")
    wait(0.5)
  end
  expect_equal(sent("U_Open_Settings"), 1)
end)
