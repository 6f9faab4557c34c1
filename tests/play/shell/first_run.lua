-- A stranger's first start, by touch alone: consent, the benchmark, the menu, the level list and into the city. The
-- next start goes straight to the menu.

run({ fresh = true }, function()
  expect_equal(scene(), "Consent")
  shot("first_run_consent.png")
  tap("Accept")
  expect_equal(saved("PrivacyPolicyAcceptedKey"), 1)

  wait_for(function() return scene() == "PerformanceDetecting" end, 5)
  wait_for(function() return scene() == "Menu" end, 20)
  expect_equal(profile("PerformanceDetected"), true)
  expect_equal(profile("QualityLevel"), 9) -- the simulated phone is quick
  expect_equal(profile("FarClipPlane"), 650)

  -- The privacy panel over the menu, with the music held back until it is confirmed.
  wait_for(function() return reachable("ConfirmPrivacy") end, 2)
  expect_equal(get("BackgroundMusic:AudioSource").volume, 0)
  shot("first_run_privacy.png")
  tap("ConfirmPrivacy")
  expect_equal(profile("PPConfirmed"), true)
  wait_for(function() return get("BackgroundMusic:AudioSource").volume > 0 end, 3)

  -- What is new, paged to its end and closed.
  local pages = get("WhatsNew:NewContentInfoView")
  assert(reachable("NextPage"), "what's new opens on a new version")
  assert(not reachable("CloseWhatsNew"), "it closes only on the last page")
  shot("first_run_whats_new.png")
  tap("NextPage")
  wait(0.6)
  expect_equal(pages.CurrentPage, 1)
  tap("NextPage")
  wait(0.6)
  expect_equal(pages.CurrentPage, 2)
  assert(not reachable("NextPage"), "the last page has no next")
  tap("CloseWhatsNew")
  expect_equal(profile("WasShownOnVersion"), "1.0.0")

  tap("Play", 2)
  expect_equal(profile("LevelInfo_1_LevelInfo.isAvaiable"), true)
  assert(not get("LevelButton(Clone)"):find("Lock").IsActive, "level 1 is open")
  local buttons = find_all("LevelButtonController")
  expect_equal(#buttons, 3)
  for i = 2, 3 do
    assert(not buttons[i].Button.interactable, "level " .. i .. " is locked")
    tap(buttons[i])
  end
  wait(1)
  assert(not active("LoadingPanel") and not reachable("CloseAdvert"), "a locked level loads nothing")
  tap(buttons[1])

  -- The interstitial holds the game, and with it the load of the city.
  wait_for(function() return reachable("CloseAdvert") end, 5)
  wait(5)
  expect_equal(scene(), "Menu")
  tap("CloseAdvert")
  wait_for(function() return scene() == "Game" end, 5)
  expect_equal(time_scale(), 1)
  wait_for(function() return reachable("PauseButton") end, 6)
  shot("first_run_city.png")
end)

run(function()
  wait_for(function() return scene() == "Menu" end, 2)
  assert(wait_for(function() return reachable("Play") end, 2), "the menu opens on its main panel")
  wait(1)
  assert(not menu_prompt_open(), "neither the privacy panel nor what's new comes back")
  -- The banner's strip is kept free, and the menu and its overlays stand above it.
  local strip = get("Adverts/Strip:Widget")
  assert(strip.Size.y > 0, "the banner's strip is kept")
  for _, room in ipairs({ "Canvas/Menu:Widget", "Canvas/Overlays:Widget" }) do
    expect_near(get(room).region.y * 720, strip.Size.y, 0.5)
  end
  shot("menu_banner.png")
end)

run({ fresh = true }, function()
  tap("Privacy policy")
  assert(logged("Opening link: https://skylinevigil.games/privacy"), "the policy opens outside the game")
  tap("CloseButton")
  frames(2)
  assert(went_to_background(), "closing the consent sends the game away")
  expect_equal(saved("PrivacyPolicyAcceptedKey"), nil)
end)
