-- Properties, opened from their marks on the full map: the hero buys the harbour garage, sees its hour run down by the
-- time server's clock and not the device's, and collects its gems once the hour is up, once only, even when the server
-- then stops answering; offline the mark shows only the no-connection view.

--- Opens the full map unless it is open, centres it on the property's mark, and taps the mark.
local function open_property(name)
  if not active("FullMap") then
    tap("SmallMap")
    wait_for(function() return active("FullMap") end, 2)
    wait(0.4)
  end
  local map = get("MiniMap")
  local mark = get(name)
  -- A drag brings the mark to the middle of the screen, as a player pans the map to a place.
  for _ = 1, 4 do
    local at = map_point(map, mark.Position)
    if math.abs(at[1] - 640) < 200 and math.abs(at[2] - 360) < 150 then break end
    local dx = math.max(-400, math.min(400, 640 - at[1]))
    local dy = math.max(-250, math.min(250, 360 - at[2]))
    release(drag({ 640 - dx / 2, 360 - dy / 2 }, { dx, dy }, 0.3))
    wait(0.3)
  end
  tap(map_point(map, mark.Position))
  wait(0.4)
end

local function close_property()
  tap("PropertyPanel/Content/Card/Close")
  wait_for(function() return not active("PropertyPanel") end, 2)
  tap("CloseMap")
  wait_for(function() return not active("FullMap") end, 2)
end

-- The server's clock runs four hours behind the device's, which is set wrong.
run({ scene = "Game", fresh = true, date = "2030-06-15T12:00:00+00:00", time_server = "2030-06-15T08:00:00+00:00",
      profile = { MoneyPlayerInfo = 5000, GemsPlayerInfo = 150 } }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  wait(0.5)
  open_property("HarbourGarageMark")
  assert(active("PropertyPanel"), "the mark opens the property panel")
  assert(sees("Harbour Garage") and sees("1:00:00") and active("BuyProperty"), "a property for sale, paying every hour")
  shot("property-for-sale.png")
  tap("BuyProperty")
  expect_equal(get("PlayerInfoManager").Gems, 50)
  wait(0.95)
  expect_equal(get("PropertyPanel/Content/Card/Owned/Remaining:Text").text, "0:59:59")
  assert(not active("PropertyPanel/Content/Card/Owned/Collect"), "nothing to collect before the hour is up")
  assert(active("PropertyPanel/Content/Card/Owned/Teleport"), "an owned property can be visited")
  shot("property-owned.png")

  -- Moving the device's clock on two hours changes nothing: the period runs by the server's.
  set_date("2030-06-15T14:00:05+00:00")
  wait(1)
  assert(not active("PropertyPanel/Content/Card/Owned/Collect"), "the device's clock does not end the period")
  assert(get("PropertyPanel/Content/Card/Owned/Remaining:Text").text:match("^0:59:5%d$"), "still an hour to go")

  -- Wanted, the panel shows its sirens and will not take the hero there. Set-up: a crime's worth of police anger.
  local factions = get("FactionsManager")
  factions:ChangeRelation("Police", -4)
  frames(2)
  assert(active("PropertyPanel/Content/Card/Owned/Sirens"), "sirens while the hero is wanted")
  assert(not get("PropertyPanel/Content/Card/Owned/Teleport:Button").interactable, "no teleport while wanted")
  shot("property-wanted.png")
  factions:ResetPoliceRelations()
  frames(2)
  assert(not active("PropertyPanel/Content/Card/Owned/Sirens"), "no sirens once the police forget")
  assert(get("PropertyPanel/Content/Card/Owned/Teleport:Button").interactable, "and the way there is open again")
  close_property()

  -- Offline, the mark shows that properties need a connection, and nothing else.
  set_online(false)
  open_property("HarbourGarageMark")
  assert(active("PropertyOffline") and not active("PropertyPanel"), "offline, only the no-connection view")
  shot("property-offline.png")
  tap("PropertyOffline/Card/Ok")

  -- The connection lost with the panel open: buying stops at the no-connection view, and the map is free after it.
  set_online(true)
  open_property("CoffeeStandMark")
  set_online(false)
  tap("BuyProperty")
  assert(active("PropertyOffline") and not active("PropertyPanel"), "offline, buying shows only the no-connection view")
  expect_equal(get("PlayerInfoManager").Money, 5000)
  tap("PropertyOffline/Card/Ok")
  tap("CloseMap")
  set_online(true)
end)

-- A restart on the wrong device clock: the server still says the hour is not up.
run({ scene = "Game", time_server = "2030-06-15T08:00:20+00:00" }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  wait(0.5)
  open_property("HarbourGarageMark")
  wait(0.5)
  assert(get("PropertyPanel/Content/Card/Owned/Remaining:Text").text:match("^0:59:%d+$"), "the hour is not up")
  assert(not active("PropertyPanel/Content/Card/Owned/Collect"), "nothing to collect")
  close_property()
end)

-- Two hours later by the server: one collection pays one hour's gems, with no VIP share although the hero is now VIP
-- 3, and the panel offers no second one, though the server never answers again.
run({ scene = "Game", time_server = "2030-06-15T10:00:05+00:00", profile = { VipLvLPlayerInfo = 3 } }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  wait(0.5)
  open_property("HarbourGarageMark")
  wait_for(function() return active("PropertyPanel/Content/Card/Owned/Collect") end, 3)
  expect_equal(get("PropertyPanel/Content/Card/Owned/Remaining:Text").text, "0:0:0")
  shot("property-collect.png")
  set_server_time(nil)
  local asked = web_requests()
  tap("Collect")
  expect_equal(get("PlayerInfoManager").Gems, 55)
  assert(not active("PropertyPanel/Content/Card/Owned/Collect"), "collected once")
  close_property()
  open_property("HarbourGarageMark")
  wait(0.5)
  assert(reachable("PropertyPanel/Content/Card/Close"), "the panel opens again")
  assert(web_requests() > asked, "the game asked the server for the new period's beginning")
  assert(not active("PropertyPanel/Content/Card/Owned/Collect"), "no second collection without the server's reply")
  assert(get("PropertyPanel/Content/Card/Owned/Remaining:Text").text:match("^0:59:%d+$"), "a new hour has begun")
  expect_equal(get("PlayerInfoManager").Gems, 55)
  close_property()
end)

-- The coffee stand pays money, where a VIP's share would show: 50 a minute is 65 at VIP 3. Opened after the garage's
-- panel has been closed, the panel comes back for the next mark.
run({ scene = "Game", time_server = "2030-06-15T10:10:00+00:00" }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  wait(0.5)
  open_property("HarbourGarageMark")
  assert(reachable("PropertyPanel/Content/Card/Close") and sees("Harbour Garage"), "the garage's panel shows")
  tap("PropertyPanel/Content/Card/Close")
  wait_for(function() return not active("PropertyPanel") end, 2)
  open_property("CoffeeStandMark")
  assert(reachable("PropertyPanel/Content/Card/Close"), "a second mark opens the panel again")
  assert(sees("Coffee Stand") and sees("00:01:00") and reachable("BuyProperty"), "a stand for sale, paying every minute")
  tap("BuyProperty")
  expect_equal(get("PlayerInfoManager").Money, 3000)
  wait(0.95)
  expect_equal(get("PropertyPanel/Content/Card/Owned/Remaining:Text").text, "0:0:59")
  close_property()
end)

run({ scene = "Game", time_server = "2030-06-15T10:12:30+00:00" }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  wait(0.5)
  expect_equal(get("PlayerInfoManager").VipLevel, 3)
  open_property("CoffeeStandMark")
  wait_for(function() return reachable("PropertyPanel/Content/Card/Owned/Collect") end, 3)
  tap("Collect")
  expect_equal(get("PlayerInfoManager").Money, 3050)
  close_property()
end)

-- With the server silent from the start the panel waits for its clock, and offers nothing.
run({ scene = "Game", time_server = "2030-06-15T12:00:00+00:00" }, function()
  set_server_time(nil)
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  wait(0.5)
  open_property("HarbourGarageMark")
  wait(0.5)
  assert(active("PropertyPanel/Content/Card/Waiting"), "the panel waits for the server's clock")
  assert(not reachable("PropertyPanel/Content/Card/Owned/Collect"), "and covers the collect button")
  shot("property-waiting.png")
  expect_equal(get("PlayerInfoManager").Gems, 55)
  close_property()
end)

-- Down in the night club the garage cannot be reached from the map: the hero leaves by the club's door.
run({ scene = "Game" }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  wait(0.5)
  local hero, locations = get("Hero"), get("LocationsManager")
  local door = get("NightClubDoor/Door")
  hero.Position = get("NightClubDoor/ExitPoint").Position + vector(0, 0.1, 0)
  wait(1)
  hero.Position = door.Position + vector(0, -1.1, 0)
  assert(wait_for(function() return locations.PlayerIsInLocation and not locations.Busy end, 10), "in the club")
  wait(0.5)
  open_property("HarbourGarageMark")
  assert(active("PropertyPanel/Content/Card/Owned/Teleport"), "the garage is owned")
  assert(not get("PropertyPanel/Content/Card/Owned/Teleport:Button").interactable, "no teleport out of the club")
  shot("property-in-club.png")
  close_property()
end)
