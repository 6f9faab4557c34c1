-- The screens that come up once or on demand, at the three shapes of screen and in both languages: the consent, the
-- privacy panel, the rate prompt, the cheats, the win and lose panels. Each stands whole on the screen with its buttons
-- in reach, saved as prompts_<screen>_<width>x<height>_<language>.png for a look.

local SIZES = { { 1280, 720 }, { 1680, 720 }, { 1024, 768 } }

-- Every text shown lies inside the screen.
local function on_screen(screen, size)
  local seen = {}
  for _, shown in ipairs(texts()) do seen[shown] = true end
  for _, text in ipairs(find_all("Text")) do
    if active(text) and seen[text.text] then
      local r = text.ScreenArea
      if r[3] > 0 and r[4] > 0 then
        assert(r[1] >= -0.5 and r[2] >= -0.5 and r[1] + r[3] <= size[1] + 0.5 and r[2] + r[4] <= size[2] + 0.5,
          ("%q runs off the %s screen at %dx%d"):format(text.text, screen, size[1], size[2]))
      end
    end
  end
end

local function picture(screen, size, language, buttons)
  for _, button in ipairs(buttons) do
    wait_for(function() return reachable(button) end, 3)
  end
  wait(0.6) -- faded in
  shot(("prompts_%s_%dx%d_%s.png"):format(screen, size[1], size[2], language))
  on_screen(screen, size)
end

for _, language in ipairs({ "en", "ru" }) do
  for _, size in ipairs(SIZES) do
    run({ fresh = true, language = language, size = size, date = "2030-06-15T12:00:00+00:00",
      profile = { PerformanceDetected = true } }, function()
      picture("consent", size, language, { "AcceptButton" })
      tap("AcceptButton")
      picture("privacy", size, language, { "ConfirmPrivacy" })
      -- The card hides what lies under it, and its message runs down to its buttons.
      expect_equal(get("PrivacyPanel/Window:Image").color[4], 1)
      local message, answers = get("PrivacyPanel/Window/Message:Widget").ScreenArea, get("PrivacyPanel/Window/Answers:Widget").ScreenArea
      local band = message[2] - (answers[2] + answers[4])
      assert(band >= 0 and band < 24, "no empty band above the buttons, not " .. band)
      clear_menu_prompts()
    end)

    -- A day later the rate prompt asks; then the development city's cheats win and lose the level.
    run({ date = "2030-06-16T13:30:00+00:00", development = true, language = language, size = size }, function()
      wait_for(function() return scene() == "Menu" end, 10)
      picture("rate", size, language, { "RateNow", "NotNow" })
      tap("NotNow")
      enter_city()
      tap("CheatsButton")
      picture("cheats", size, language, { "CheatWin", "CheatLose", "CheatWindow/Frame/Close" })
      tap("CheatWindow/Frame/Close")
      cheat("CheatWin")
      picture("win", size, language, { "WinPanel/Card/ToLevels" })
      tap("WinPanel/Card/ToLevels")
      enter_city()
      cheat("CheatLose")
      picture("lose", size, language, { "LosePanel/Card/ToLevels" })
    end)
  end
end
