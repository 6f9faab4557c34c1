-- The hospital's fee after a death that was not the police's: 500, or free for an advert watched to its end. Without
-- half the fee in the purse no advert is offered and what there is goes. The hero dies by walking into the burning gas
-- main on the quay, and once by the development build's kill button.

local function die(hero)
  tap("KillButton", 5)
  assert(hero.Dead, "the kill button kills")
end

local function burn(hero)
  local quay = vector(372, 0.3, -38)
  get("PlayerInteractionsManager"):TeleportPlayerToPosition(quay)
  wait_for(function() return reachable("MoveStick") end)
  send_people_away(quay)
  assert(wait_for(function() return get("Gas Main Quay:DamageOverTimeArea").IsActive end, 5), "the gas main burns")
  walk_until(get("Gas Main Quay").Position, function() return hero.Dead end, 60)
end

local function die_and_wait_for_the_offer(hero, death)
  death(hero)
  wait_for(function() return reachable("No") end, 20)
  assert(sees("Watch a short advert and the hospital treats you for free?"), "the offer says what it is for")
end

local function back_on_his_feet(hero)
  wait_for(function() return not hero.Dead and not active("DeathPanel") and time_scale() > 0 end, 20)
end

run({ fresh = true, development = true, profile = { MoneyPlayerInfo = 2000 } }, function()
  enter_city()
  local hero = get("Hero:Player")
  local counters = get("PlayerInfoManager:PlayerInfoManager")
  local offers = get("HelpOffers:HelpfullAdsManager")
  wait_for(function() return offers.IsReady end, 15)

  die_and_wait_for_the_offer(hero, burn)
  wait(0.5)
  shot("resurrection_fee_offer.png")
  tap("No")
  back_on_his_feet(hero)
  expect_equal(counters.Money, 1500)

  -- A minute later the offer is ready again; this time the advert is watched and the hospital charges nothing.
  local refused = game_time()
  wait_for(function() return game_time() > refused + 61 and offers.IsReady end, 90)
  die_and_wait_for_the_offer(hero, die)
  tap("Yes")
  wait_for(function() return reachable("CloseAdvert") end, 3)
  wait(5.5)
  tap("CloseAdvert")
  back_on_his_feet(hero)
  wait(1)
  expect_equal(counters.Money, 1500)
end)

run({ fresh = true, development = true, profile = { MoneyPlayerInfo = 249 } }, function()
  enter_city()
  local hero = get("Hero:Player")
  local offers = get("HelpOffers:HelpfullAdsManager")
  wait_for(function() return offers.IsReady end, 15)
  burn(hero)
  local offered = false
  wait_for(function()
    offered = offered or reachable("No")
    return not hero.Dead and not active("DeathPanel")
  end, 20)
  assert(not offered, "no advert is offered to a hero who cannot pay half the fee")
  expect_equal(get("PlayerInfoManager:PlayerInfoManager").Money, 0)
end)
