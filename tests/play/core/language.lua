-- On a German phone the game speaks English; the settings' drop-down offers the automatic choice, English and
-- Russian. Russian changes the labels at once, those hidden when they are shown, and is kept; the automatic choice
-- brings English back.

local function open_language()
  tap("Settings", 3)
  wait_for(function() return reachable("LanguageRow/Dropdown") end, 3)
  wait(0.6)
  tap("LanguageRow/Dropdown")
  wait(0.5)
end

run({ fresh = true, language = "de", saves = { PrivacyPolicyAcceptedKey = 1 },
      profile = { PerformanceDetected = true, PPConfirmed = true, WasShownOnVersion = "1.0.0" } }, function()
  wait_for(function() return scene() == "Menu" end, 10)
  wait(1)
  assert(sees("Settings"), "the menu is in English")
  open_language()
  assert(sees("AUTO") and sees("ENGLISH") and sees("РУССКИЙ"), "the three choices are offered")
  shot("language_choices.png")
  tap("РУССКИЙ")
  wait(0.3)
  assert(sees("Язык"), "the visible labels are Russian at once")
  expect_equal(saved("v1_3_LocalizationCurrentLanguage"), '{"$content":"Ru","$type":"Managers.Localization.LanguageType"}')
  shot("language_russian.png")
  -- A panel that was hidden while the language changed speaks Russian when it opens.
  key("Escape")
  tap("Авторы", 3)
  assert(wait_for(function() return sees("Музыка на радио") end, 3), "the hidden labels are Russian when shown")
  assert(not sees("Music on the radio"))
end)

run({ language = "de" }, function()
  wait_for(function() return scene() == "Menu" end, 10)
  assert(wait_for(function() return sees("Настройки") end, 3), "Russian is kept after a restart")
  tap("Настройки", 3)
  wait_for(function() return reachable("LanguageRow/Dropdown") end, 3)
  wait(0.6)
  tap("LanguageRow/Dropdown")
  wait(0.5)
  tap("АВТО")
  wait(0.3)
  expect_equal(saved("v1_3_LocalizationCurrentLanguage"), '{"$content":"None","$type":"Managers.Localization.LanguageType"}')
  assert(sees("Language"), "English returns")
end)
