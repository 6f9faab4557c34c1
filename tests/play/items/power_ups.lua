-- The hero buys power-ups in the shop and switches them on: the HUD's strip shows each with its time, which stands
-- still while the shop is open and runs out in play; a form changer makes him the titan until its time is up.

local function select_item(name)
  tap("BONUSES")
  tap(name)
end

run({ scene = "Game", fresh = true, date = "2030-06-15T12:00:00+00:00",
      profile = { MoneyPlayerInfo = 5000, GemsPlayerInfo = 40, LvLPlayerInfo = 3 } }, function()
  wait(0.5)
  assert(not active("PowerUps/PowerUpEntry(Clone)"), "no power-up runs yet")
  open_shop()
  select_item("Adrenaline")
  -- The counter shows the shot itself, not an empty turntable.
  local shot_model = find("adrenaline_shot(Clone)")
  assert(shot_model and active("adrenaline_shot(Clone)"), "the adrenaline shot stands on the counter")
  expect_equal(#shot_model:find_all("AdrenalineShot:MeshRenderer"), 1)
  tap("Buy")
  expect_equal(get("PlayerInfoManager").Money, 4600)
  expect_equal(profile("duration511"), 60)
  tap("Equip")
  assert(sees("UNEQUIP"), "it is running")
  local adrenaline = get("Adrenaline:GameItemPowerUp")
  assert(adrenaline.isActive and adrenaline.Paused, "switched on, but held while the shop is open")
  wait(5)
  expect_equal(adrenaline.RemainingDuration, 60)
  shot("power-ups-shop.png")
  close_shop()
  wait_for(function() return active("PowerUps/PowerUpEntry(Clone)") end, 3)
  assert(not adrenaline.Paused, "play counts it down")
  wait_for(function() return game_time() > 0 and adrenaline.RemainingDuration <= 51 end, 15)
  local timer = get("PowerUpEntry(Clone)/Timer:Text").text
  assert(timer == "51" or timer == "50" or timer == "52", "the strip shows the seconds left, not " .. timer)
  shot("power-ups-strip.png")
  tap("PowerUpEntry(Clone)")
  assert(sees("A MINUTE OF RACING HEARTBEAT"), "a tap says what it does")
  -- The tooltip opens beside the entry towards the middle of the screen: below and to the right of the strip.
  local entry, tip = get("PowerUpEntry(Clone):Widget").ScreenArea, get("Tooltip:Widget").ScreenArea
  -- Rectangles read { x, y, width, height } from the bottom left.
  assert(tip[1] >= entry[1] + entry[3] - 1 and tip[2] + tip[4] <= entry[2] + 1, "the tooltip covers the entry")
  shot("power-ups-description.png")
  wait(3.2)
  assert(not active("Tooltip/Box"), "it closes by itself")

  -- The titan form takes over the hero for two minutes, and the hero comes back when it runs out.
  open_shop()
  select_item("TitanForm")
  tap("Buy")
  expect_equal(get("PlayerInfoManager").Gems, 28)
  tap("Equip")
  close_shop()
  wait_for(function() return find("HeroHeavy(Clone)") and active("HeroHeavy(Clone)") end, 3)
  wait_for(function() return count("PowerUps/PowerUpEntry(Clone)") == 2 end, 3)
  shot("power-ups-titan.png")
  wait_for(function() return not adrenaline.isActive end, 70)
  expect_equal(profile("duration511") <= 0, true)
  assert(profile("cdStart511") > 0, "its cooldown began")
  wait_for(function() return count("PowerUps/PowerUpEntry(Clone)") == 1 end, 3)
  local titan = get("TitanForm:GameItemPowerUp")
  wait_for(function() return not titan.isActive end, 80)
  wait_for(function() return active("Hero") and get("PlayerManager").Player.Name == "Hero" end, 3)
  wait_for(function() return not active("PowerUps/PowerUpEntry(Clone)") end, 3)
end)

-- Straight after its time ran out, the adrenaline is on cooldown: the shop offers no switch. Ten minutes later,
-- selecting it fills it again.
run({ scene = "Game" }, function()
  wait(0.5)
  open_shop()
  select_item("Adrenaline")
  assert(not active("Equip"), "on cooldown it cannot be switched on")
  close_shop()
  set_date("2030-06-15T12:30:00+00:00")
  open_shop()
  tap("BONUSES")
  tap("TitanForm")
  tap("Adrenaline")
  expect_equal(get("Adrenaline:GameItemPowerUp").RemainingDuration, 60)
  assert(active("Equip"), "refilled, it can run again")
end)
