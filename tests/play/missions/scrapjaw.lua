-- A player with an assault rifle walks into Scrapjaw's start, declines, comes back for the offer, takes it, fights him in the scrapyard and wins:
-- the boss's bars, on the HUD and over his head, fall with each hit, the rewards are paid one a second, the complete panel shows and the hero is
-- back in the city, and the win is counted after a restart. He comes back to the start from the east, looking west, and
-- still lands in the arena facing the boss with the view behind him.

local start = vector(52, 0.15, -236)

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 20000, LvLPlayerInfo = 6 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  start_analytics()
  wait(0.5)
  open_shop()
  buy_rifle(4)
  close_shop()
  expect_equal(sent("M_MSpentShop_item"), 1)
  choose_weapon(3)

  local hero = get("Hero")
  hero.Position = start + vector(0, 0, -6) -- set-up: brought a few steps from the start
  wait(0.5)
  assert(not active("MissionStart"), "no offer away from the start")
  walk_until(start, function() return active("MissionStart") end, 15)
  expect_equal(time_scale(), 0)
  wait(0.6)
  assert(sees("Scrapjaw") and sees("3000 money") and sees("10 gems") and sees("500 experience"), "the offer names the boss and its rewards")
  shot("mission_offer.png")

  -- Declined, the start stays quiet while the hero stands in it, and offers again once he has stepped away.
  tap("Decline")
  assert(time_scale() > 0 and not active("MissionStart"), "declining resumes play")
  wait(10)
  assert(not active("MissionStart"), "no new offer while the hero stays")
  local stick = thumb_on_stick()
  wait_for(function()
    stick.towards(start + vector(12, 0, 0))
    return distance(hero.Position, start) > 6
  end, 15)
  stick.towards(nil)
  for _ = 1, 40 do -- he looks back the way he came, west, as one does to walk that way
    if get("ViewCamera").Forward.x < -0.95 then break end
    release(drag("LookPad", { -60, 0 }, 0.1))
    wait(0.05)
  end
  wait(1.5)
  assert(not active("MissionStart"), "no offer on the way out")
  wait_for(function()
    stick.towards(start)
    return active("MissionStart")
  end, 15)
  stick.release()
  wait(0.6)

  local money = get("PlayerInfoManager").Money
  tap("Accept")
  assert(time_scale() > 0, "accepting resumes play")
  assert(active("MissionWait"), "the wait panel shows on the way")
  local manager = get("MissionManager:MissionManager")
  wait_for(function() return active("BossBar") end, 6)
  assert(distance(hero.Position, vector(3000, 0, -22)) < 2, "the hero stands in the arena, " .. tostring(hero.Position))
  local function across(v) -- the way a vector points over the ground
    local l = math.sqrt(v.x * v.x + v.z * v.z)
    return vector(v.x / l, 0, v.z / l)
  end
  local function dot(a, b) return a.x * b.x + a.z * b.z end
  local facing, eye = across(hero.Forward), get("ViewCamera")
  assert(dot(facing, across(get("Scrapjaw(Clone)").Position - hero.Position)) > 0.95, "the hero faces the boss")
  assert(dot(across(eye.Forward), facing) > 0.95 and dot(across(hero.Position - eye.Position), facing) > 0.95,
    "the view looks over the hero's shoulder at the boss, from " .. tostring(eye.Position))
  assert(not active("SmallMap") and not active("ShopButton"), "the fight's HUD hides the map and the shop")
  expect_equal(get("BossBar:BossView").Value, 1)
  expect_equal(sent("U_Boss_FightStart"), 1)
  wait(1.5)
  assert(get("Scrapjaw(Clone):StateController").aiActive, "the boss's brain runs")
  shot("mission_arena.png")

  -- The bar over his head hides while he is whole, and shows his health in percent once he is hit, turned to the camera.
  local overhead = get("Scrapjaw(Clone)/HealthBar:WorldStatBar")
  assert(not active("Scrapjaw(Clone)/HealthBar/Bar"), "the bar over his head hides while he is whole")
  fight_boss("Scrapjaw(Clone)", 3)
  wait_for(function() return active("Scrapjaw(Clone)/HealthBar/Bar") end, 3)
  local health = get("Scrapjaw(Clone):BossHitEntity").Health
  local percent = math.floor(health.Current / health.Max * 100 + 0.5)
  expect_equal(get("Scrapjaw(Clone)/HealthBar/Label:WorldText").text, percent .. "/100")
  expect_near(get("Scrapjaw(Clone)/HealthBar/Bar/Pivot").LocalScale.x, health.Current / health.Max, 0.01)
  overhead:UpdateDisplayValue()
  expect_near(get("Scrapjaw(Clone)/HealthBar").Forward, get("ViewCamera").Forward, 0.01)

  -- The hero aims with the look pad, fires bursts and steps aside from the rockets.
  local won = fight_boss("Scrapjaw(Clone)", 150)
  assert(won, "the hero beats Scrapjaw with the rifle")
  assert(get("BossBar:BossView").Value < 0.01, "the bar has followed the boss's health down")
  assert(get("Hero:Player").Health.Current > 0, "the hero lives")
  shot("mission_boss_down.png")

  wait_for(function() return active("MissionComplete") end, 8)
  expect_equal(saved("mission_scrapjaw"), 1)
  expect_equal(sent("U_Boss_FightComplete"), 1)
  assert(get("PlayerInfoManager").Money >= money + 3000, "the money reward is paid")
  wait(0.6) -- the card has grown in
  shot("mission_complete.png")
  wait_for(function() return manager.State == "Inactive" end, 8)
  assert(distance(hero.Position, vector(60, 0.15, -226)) < 3, "back in the city, " .. tostring(hero.Position))
  assert(not active("BossBar") and active("SmallMap"), "the city's HUD is back")
  assert(not find("Scrapjaw(Clone)"), "the boss is gone")
end)

run({ scene = "Game" }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  expect_equal(get("@tables/missions/scrapjaw").CompleteCount, 1)
end)
