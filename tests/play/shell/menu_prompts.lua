-- The menu's requests: what's new comes back with a new version, the rate prompt a day after the first game and
-- never once answered, and the follow-us links pay their bonus once.

local settled = { saves = { PrivacyPolicyAcceptedKey = 1 }, profile = { PerformanceDetected = true, PPConfirmed = true } }

run({ fresh = true, version = "1.2", language = "ru", size = { 1024, 768 }, saves = settled.saves, profile = settled.profile }, function()
  wait_for(function() return scene() == "Menu" end, 10)
  wait_for(function() return reachable("NextPage") end, 2)
  shot("whats_new_ru_4x3.png")
  assert(not reachable("Play"), "what's new covers the menu")
  release(drag("WhatsNew/Window/Pages", { -500, 0 })) -- a swipe turns the page
  wait(0.8)
  expect_equal(get("WhatsNew:NewContentInfoView").CurrentPage, 1)
  tap("NextPage")
  wait(0.8)
  tap("CloseWhatsNew")
  expect_equal(profile("WasShownOnVersion"), "1.2")
  assert(reachable("Play"), "the menu is free again")
end)

run({ version = "1.2" }, function()
  wait_for(function() return scene() == "Menu" end, 10)
  wait(1)
  assert(not reachable("NextPage"), "the same version shows nothing new")
end)

run({ version = "1.3", size = { 2520, 1080 } }, function()
  wait_for(function() return scene() == "Menu" end, 10)
  wait_for(function() return reachable("NextPage") end, 2)
  shot("whats_new_en_21x9.png")
  tap("NextPage")
  wait(0.6)
  tap("NextPage")
  wait(0.6)
  tap("CloseWhatsNew")
  expect_equal(profile("WasShownOnVersion"), "1.3")
end)

-- The rate prompt: not on the first day, then once.
run({ fresh = true, date = "2030-06-15T12:00:00+00:00", saves = settled.saves, profile = settled.profile }, function()
  clear_menu_prompts()
  assert(not reachable("RateNow"), "no rating asked on the first day")
end)

run({ date = "2030-06-16T13:30:00+00:00", language = "ru" }, function()
  wait_for(function() return scene() == "Menu" end, 10)
  wait_for(function() return reachable("RateNow") end, 2)
  shot("rate_prompt_ru.png")
  tap("RateNow")
  assert(logged("Opening link: market://details?id=games.skylinevigil"), "the store page opens")
  expect_equal(profile("RateGamePanelShown"), true)
end)

run({ date = "2030-06-20T13:30:00+00:00" }, function()
  wait_for(function() return scene() == "Menu" end, 10)
  wait(1)
  assert(not reachable("RateNow"), "answered once, it never comes back")

  -- Follow us: two of the three buttons, one bonus.
  local money = get("PlayerInfoManager:PlayerInfoManager").Money
  assert(sees("Follow us to get bonuses 15000 money"), "the caption promises the bonus")
  shot("follow_us.png")
  tap("FollowVk")
  tap("FollowYouTube")
  assert(logged("sub_confirmation=1"), "the channel opens with the subscription asked")
  expect_equal(get("PlayerInfoManager:PlayerInfoManager").Money, money + 15000)
  expect_equal(profile("SocialBonus"), true)
  assert(sees("Follow us") and not sees("15000"), "the caption drops the bonus")
end)

-- A new game keeps the follow bonus taken, and the sound settings.
run({ profile = { MusicVolume = 0.3, SoundVolume = 0.7 } }, function()
  clear_menu_prompts()
  tap("NewGame")
  assert(sees("START A NEW GAME?") and sees("All progress will be lost."), "the new game asks first")
  expect_equal(highlighted_answer(), "No") -- the answer that keeps the progress
  wait(0.5)
  shot("new_game_question.png")
  tap("Yes")
  wait_for(function() return scene() == "Game" end, 20)
  settle_in_city()
  leave_to_menu()
  clear_menu_prompts()
  local money = get("PlayerInfoManager:PlayerInfoManager").Money
  assert(sees("Follow us") and not sees("15000"), "the caption still has no bonus")
  tap("FollowFacebook")
  assert(logged("Opening link: https://"), "the page opens")
  expect_equal(get("PlayerInfoManager:PlayerInfoManager").Money, money)
  expect_equal(profile("SocialBonus"), true)
  expect_near(profile("MusicVolume"), 0.3)
  expect_near(profile("SoundVolume"), 0.7)
end)
