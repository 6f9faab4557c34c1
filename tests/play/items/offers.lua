-- The one-time offer and the shop's guidance, as the quests use them. A quest's end offers a gem-priced weapon at a
-- quarter off, which the player takes by touch; a buy-item quest leads the player through the shop to its item.

run({ scene = "Game", fresh = true, date = "2030-06-15T12:00:00+00:00", saves = NO_SALES,
      profile = { GemsPlayerInfo = 100, MoneyPlayerInfo = 2000 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local offer = get("OneTimeOffer:OneTimeOffer")
  local minigun = get("Minigun:GameItem")
  offer:OfferItem(get("Pistol:GameItem"))
  assert(not active("OneTimeOffer/Panel"), "a money-priced item is never offered")
  offer:OfferItem(minigun) -- what the end of a massacre quest does
  wait(0.4)
  assert(sees("90") and sees("-25% OFF!"), "the minigun for 90 gems, a quarter off")
  shot("one-time-offer.png")
  tap("TakeOffer")
  expect_equal(get("PlayerInfoManager").Gems, 10)
  assert(not active("OneTimeOffer/Panel"), "taking it closes the offer")
  assert(get("WeaponController").WeaponSet.Slots[5].WeaponPrefab, "the hero carries the minigun in its heavy slot")
  -- Owned for good, it is never offered again, and a stale accept takes nothing.
  offer:OfferItem(minigun)
  assert(not active("OneTimeOffer/Panel"), "an owned one-off item is not offered again")
  offer.currentItem = minigun
  offer:Buy()
  expect_equal(get("PlayerInfoManager").Gems, 10)
  -- Too few gems: nothing shows.
  offer:OfferItem(get("LaserGun:GameItem"))
  assert(not active("OneTimeOffer/Panel"), "an offer the player cannot pay is not shown")

  -- A buy-item quest for the health kit: the shop button glows, the shop lists only the kit's category and the bonus
  -- and money ones, the hand points at the category, then at the kit, then the buy button glows.
  local guide = get("Guidance:UIHighlightsManager")
  guide:SetTargetItem(get("HealthKit:GameItem"))
  guide:ActivateShopButtonsHighlights(true)
  assert(active("ShopButton/Highlight"), "the shop button glows")
  open_shop()
  assert(not reachable("WEAPONS") and reachable("BONUSES") and reachable("MONEY") and reachable("HEALTH"), "only three categories")
  local pointer = get("ShopScreen/Pointer")
  wait_for(function() return active(pointer) end, 1)
  expect_near(distance(pointer, get("HealthKits:ShopCategory")), 0, 1)
  shot("guidance-category.png")
  tap("HEALTH")
  frames(2)
  expect_near(distance(pointer, get("HealthKit:ShopItem")), 0, 120)
  shot("guidance-entry.png")
  tap("HealthKit")
  frames(2)
  assert(not active(pointer) and active("Buy/Highlight"), "the buy button glows once the kit is selected")
  shot("guidance-buy.png")
  tap("Buy")
  guide:ActivateShopButtonsHighlights(false) -- what the quest does when it is done
  guide:SetTargetItem(nil)
  guide:ActivateExitShopButtonsHighlights(true)
  frames(2)
  assert(reachable("WEAPONS") and reachable("CLOTHES"), "every category is back")
  assert(active("Back/Highlight") and not active("Buy/Highlight"), "the way out glows")
  close_shop()
  assert(not active("Back/Highlight"), "leaving puts it out")
end)

-- The back key lets the offer go, as its close button does.
run({ scene = "Game", fresh = true, saves = NO_SALES, profile = { GemsPlayerInfo = 100 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  get("OneTimeOffer:OneTimeOffer"):OfferItem(get("Minigun:GameItem"))
  wait(0.4)
  key("Escape")
  wait(0.2)
  assert(not active("OneTimeOffer/Panel"), "the back key closes the offer")
  expect_equal(get("PlayerInfoManager").Gems, 100)
end)
