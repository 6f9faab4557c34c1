-- The developers' city: its panel shows each kind of advert and offers the help that play reaches rarely.

local function open_panel()
  tap("DevButton", 5)
  wait_for(function() return reachable("DevOfflineAdvert") end, 2)
end

run({ scene = "Development", fresh = true, development = true }, function()
  wait_for(function() return reachable("PauseButton") end, 15)
  settle_in_city()
  open_panel()
  wait(0.6)
  shot("development_panel.png")

  -- Our own advert holds the game and offers its close button after five seconds.
  tap("DevOfflineAdvert")
  wait(0.2)
  expect_equal(time_scale(), 0)
  assert(not reachable("CloseOffline"), "no way out at first")
  wait(5.2)
  shot("development_offline_advert.png")
  tap("CloseOffline")
  wait(1.3)
  assert(time_scale() > 0, "play goes on a second after the close")

  -- The gem offer shows the store's price and buys through the simulated store.
  open_panel()
  tap("DevOfflineStore")
  wait(0.2)
  assert(sees("3.99 USD"), "the store's price")
  local gems = get("PlayerInfoManager:PlayerInfoManager").Gems
  tap("BuyOffline")
  wait_for(function() return reachable("ConfirmPurchase") end, 3)
  tap("ConfirmPurchase")
  wait_for(function() return get("PlayerInfoManager:PlayerInfoManager").Gems == gems + 45 end, 3)
  wait(5.2)
  tap("CloseStore")

  -- The link advert opens our page.
  open_panel()
  tap("DevOfflineLink")
  tap("LinkPicture")
  assert(logged("Opening link: https://skylinevigil.games"), "the page opens outside the game")
  wait(5.2)
  tap("CloseLink")
  wait(1.3)

  -- A money offer: yes, the simulated advert to its end, and 300 money.
  local money = get("PlayerInfoManager:PlayerInfoManager").Money
  open_panel()
  wait_for(function() return get("HelpOffers:HelpfullAdsManager").IsReady end, 15)
  tap("DevMoney")
  wait_for(function() return reachable("Yes") end, 2)
  tap("Yes")
  wait_for(function() return reachable("CloseAdvert") end, 3)
  wait(5.5)
  tap("CloseAdvert")
  wait_for(function() return get("PlayerInfoManager:PlayerInfoManager").Money == money + 300 end, 3)
end)
