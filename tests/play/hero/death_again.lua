-- A second death while the screen still fades back from the first: under the hospital's advert offer, which stops
-- the game, and in the street, with time running. Each time the new death takes the screen over, and the hero
-- stands again with his controls back, and both deaths are told of.

local function back_on_his_feet(hero)
  wait_for(function() return not hero.Dead and not active("DeathPanel") end, 20)
  expect_near(get("DeathPanel/Black:Image").color[4], 0)
  local stick = hold("MoveStick")
  drag(stick, { 0, 70 })
  local from = get("Hero").Position
  wait(1)
  release(stick)
  assert(distance(get("Hero").Position, from) > 2, "the hero walks on")
end

local function deaths_told()
  local told = 0
  for _, line in ipairs(log()) do
    if line:find("deth = ", 1, true) then told = told + 1 end
  end
  return told
end

-- With money enough, the offer stands over the paused game while the first death fades out. It is refused only once
-- the second death has set its own price: each death still pays its 500, once, the second at once as the offer
-- cannot come again so soon.
run({ fresh = true, profile = { MoneyPlayerInfo = 5000 } }, function()
  enter_city()
  local hero = get("Hero:Player")
  hero:OnHit("Bullet", 1000000)
  wait_for(function() return reachable("No") end, 20)
  hero:OnHit("Bullet", 1000000)
  assert(hero.Dead)
  shot("death_again_offer.png")
  wait_for(function() return not hero.Dead end, 20)
  tap("No")
  back_on_his_feet(hero)
  wait_for(function() return deaths_told() == 2 end, 10)
  expect_equal(get("PlayerInfoManager").Money, 4000)
  expect_equal(get("Money/Value:Text").text, "4000")
end)

run(function()
  expect_equal(profile("MoneyPlayerInfo"), 4000)
end)

-- With too little for an offer, the first death fades out in running time, and the second comes in the middle of it.
run({ fresh = true, profile = { MoneyPlayerInfo = 100 } }, function()
  enter_city()
  local hero = get("Hero:Player")
  local black = get("DeathPanel/Black:Image")
  hero:OnHit("Bullet", 1000000)
  wait_for(function() return not hero.Dead and black.color[4] < 0.5 end, 20)
  assert(time_scale() > 0)
  hero:OnHit("Bullet", 1000000)
  back_on_his_feet(hero)
  wait_for(function() return deaths_told() == 2 end, 10)
end)

-- Killed again while the line is still being typed, the hero lies dead until the screen is back, and then at once the
-- new death is taken up: it does not wait for the first to be told of.
run({ fresh = true, profile = { MoneyPlayerInfo = 100 } }, function()
  enter_city()
  local hero = get("Hero:Player")
  local black = get("DeathPanel/Black:Image")
  local line = get("DeathPanel/Message:Text")
  hero:OnHit("Bullet", 1000000)
  wait_for(function() return not hero.Dead and line.text ~= "" end, 20)
  hero:OnHit("Bullet", 1000000)
  assert(hero.Dead, "a death while the line is typed counts")
  wait_for(function() return black.color[4] == 0 end, 20)
  local clear = game_time()
  wait_for(function() return black.color[4] > 0 end, 3)
  assert(game_time() - clear < 0.5, "the second death darkens the screen as soon as the first has cleared it")
  back_on_his_feet(hero)
  wait_for(function() return deaths_told() == 2 end, 10)
end)
