-- The banner for another game of ours slides down from the top edge after five minutes in the menu, stays seven
-- seconds and opens its page when tapped. The rewarded offer has no service address, so it stays hidden and nothing
-- is asked of the network.

run({ fresh = true, saves = { PrivacyPolicyAcceptedKey = 1 }, profile = { PerformanceDetected = true, PPConfirmed = true } }, function()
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
  shot("cross_promotion_banner.png")
  tap("PromoOpen")
  assert(logged("Opening link: https://skylinevigil.games/more"), "the promoted game's page opens")
  expect_equal(panel.State, "IsGoingToHide")
  wait(1.2)
  expect_equal(panel.State, "IsHidden")
  assert(not active("OfferButton"), "no offer without a service")
  assert(not logged("cross-promotion request"), "nothing was asked")
end)
