-- Help for an advert: out of breath after many jumps, the hero is offered his stamina back; the simulated rewarded
-- advert is watched to its end and half of the bar returns. A second offer waits out the minute's cooldown.

local function out_of_breath(hero)
  -- As if from a long run of jumps, then the last few by touch: each costs 5 and holds the refill back.
  for _ = 1, 16 do hero:ChangeStaminaForJump() end
  local controller = get("AnimationController")
  for _ = 1, 6 do
    if active("YesNoDialog/Content") then return end
    wait_for(function() return controller.AnimOnGround end, 3)
    tap("Jump")
    wait(0.3)
  end
end

-- The offer at the two shapes of screen that the fee's offer is not pictured at.
for _, case in ipairs({ { "en", { 1024, 768 } }, { "ru", { 2520, 1080 } } }) do
  local language = case[1]
  run({ fresh = true, language = language, size = case[2] }, function()
    enter_city()
    wait_for(function() return reachable("Jump") end, 10)
    local hero = get("Player")
    local manager = get("HelpOffers:HelpfullAdsManager")
    wait_for(function() return manager.IsReady end, 15)
    out_of_breath(hero)
    assert(active("YesNoDialog/Content"), "the offer shows when stamina runs out")
    expect_equal(time_scale(), 0)
    shot("help_offer_stamina_" .. language .. ".png")
    local low = hero.Stamina
    assert(low < 10, "stamina is low: " .. low)
    if language == "en" then
      assert(sees("Out of breath!"), "the offer says what it is for")
    end

    tap("Yes")
    wait_for(function() return reachable("CloseAdvert") end, 3)
    shot("help_offer_advert_" .. language .. ".png")
    wait(5.5) -- watched to the end
    tap("CloseAdvert")
    wait_for(function() return time_scale() > 0 end, 3)
    wait(0.2)
    assert(hero.Stamina >= low + 49, "half of the bar came back: " .. hero.Stamina)
    assert(not manager.IsReady, "the next offer waits for the cooldown")
  end)
end

-- Refused, the offer gives nothing, and the free-gems button in the HUD greys out until the cooldown is over.
run({ fresh = true }, function()
  enter_city()
  wait_for(function() return reachable("Jump") end, 10)
  local manager = get("HelpOffers:HelpfullAdsManager")
  wait_for(function() return manager.IsReady end, 15)
  local gems = get("PlayerInfoManager:PlayerInfoManager").Gems
  wait_for(function() return reachable("FreeMoneyButton") end, 3)
  tap("FreeGemsButton")
  assert(active("YesNoDialog/Content"), "the free gems are offered")
  expect_equal(highlighted_answer(), "Yes") -- an offer puts its accent on taking it
  tap("No")
  wait(1.5)
  expect_equal(get("PlayerInfoManager:PlayerInfoManager").Gems, gems)
  assert(not reachable("FreeMoneyButton"), "the free money hides during the cooldown")
  assert(not get("FreeGemsButton:Button").interactable, "the free gems grey out during the cooldown")
end)
