-- The banner for another game of ours slides down from the top edge after five minutes in the menu, stays seven
-- seconds and opens its page when tapped. The rewarded offer has no service address, so it stays hidden and nothing
-- is asked of the network.

for _, case in ipairs({ { "16x9", { 1920, 1080 } }, { "4x3", { 1024, 768 } } }) do
run({ fresh = true, size = case[2], saves = { PrivacyPolicyAcceptedKey = 1 }, profile = { PerformanceDetected = true, PPConfirmed = true } }, function()
  clear_menu_prompts()
  local panel = get("PromoPanel:CrossPromotionPanel")
  expect_equal(panel.State, "IsHidden")
  assert(not reachable("PromoOpen"), "out of sight at first")
  local opened = now()
  wait(290)
  expect_equal(panel.State, "IsHidden")
  wait_for(function() return panel.State == "IsShown" end, 15)
  local shown = now() - opened
  assert(shown > 298 and shown < 304, "five minutes and the slide, not " .. shown)
  local banner, screen = get("PromoPanel:Widget").ScreenArea, get("PromoStrip:Widget").ScreenArea
  -- A rectangle is x, y, width, height: the banner spans the top edge and has come fully into sight.
  assert(math.abs(banner[3] - screen[3]) < 0.5, "as wide as the screen, not " .. banner[3])
  assert(math.abs(banner[2] + banner[4] - screen[2] - screen[4]) < 0.5, "its top at the screen's top")
  shot("cross_promotion_banner_" .. case[1] .. ".png")
  tap("PromoOpen")
  assert(logged("Opening link: https://skylinevigil.games/more"), "the promoted game's page opens")
  expect_equal(panel.State, "IsGoingToHide")
  wait(1.2)
  expect_equal(panel.State, "IsHidden")
  assert(not active("OfferButton"), "no offer without a service")
  assert(not logged("cross-promotion request"), "nothing was asked")
end)
end
