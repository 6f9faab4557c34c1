-- The developers' city's plain person, worked from its window: taken from a pool it stands with full health, drowning
-- takes a little, a death drops money and leaves a body, given back it loses the body; the crate dropped on it hurts
-- three times as hard as its fall alone would, so it goes down and gets up again. And the "Reset" button brings
-- a dead hero back with his health whole and nothing paid.

local function coins()
  local lying = 0
  for _, coin in ipairs(find_all(":MoneyPickup")) do
    if coin.IsActive then lying = lying + 1 end
  end
  return lying
end

local function open_window()
  tap("DevButton", 5)
  tap("DevStranger", 2)
  wait_for(function() return reachable("DevStrangerDie") end, 2)
end

run({ scene = "Development", fresh = true, development = true }, function()
  wait_for(function() return reachable("PauseButton") end, 15)
  settle_in_city()
  local stranger = get("Stranger:Human")

  open_window()
  tap("DevStrangerInit")
  frames(2)
  assert(not stranger.Dead, "taken from the pool alive")
  expect_near(stranger.HealthCurrent, stranger.HealthMax)
  local full = stranger.HealthCurrent
  assert(full > 0, "with health to lose")
  shot("stranger_window.png")

  -- Its sensor is the hero's kind, one that answers nothing itself: a pickup that it touches counts as the hero's,
  -- so the money it drops goes into his purse.
  local info = get("PlayerInfoManager:PlayerInfoManager")
  local purse = info.Money
  tap("DevStrangerDrop")
  wait_for(function() return info.Money > purse end, 2)
  purse = info.Money

  tap("DevStrangerDrown")
  frames(2)
  assert(stranger.HealthCurrent < full and stranger.HealthCurrent > full - 20, "drowning takes a little, " .. stranger.HealthCurrent)
  expect_equal(stranger.LastDamageType, "Water")

  local lying = coins()
  tap("DevStrangerDie")
  frames(3)
  assert(stranger.Dead, "dead")
  assert(not active("Stranger"), "its body gives way to a ragdoll")
  assert(stranger.currentRagdoll ~= nil, "which is its current one")
  expect_equal(coins(), lying + 1) -- with its sensor gone with its body, the money stays where it fell

  tap("DevStrangerDeInit")
  frames(2)
  assert(stranger.currentRagdoll == nil, "given back to the pool, its ragdoll is cleared")
  tap("DevStrangerInit")
  frames(3)
  assert(active("Stranger") and not stranger.Dead, "and it stands again")
  expect_near(stranger.HealthCurrent, stranger.HealthMax)

  -- The crate falls 5 m, about 9 units a second: under the knock-down threshold of 10, but a heavy body hits three
  -- times harder.
  wait(2.5)
  tap("DevStrangerCrate")
  wait_for(function() return stranger.currentRagdoll ~= nil end, 3)
  expect_equal(stranger.LastDamageType, "Collision")
  assert(stranger.LastDamage > 20, "the crate's blow, tripled: " .. stranger.LastDamage)
  assert(not stranger.Dead, "knocked down, not killed")
  shot("stranger_knocked_down.png")
  wait_for(function() return active("Stranger") end, 20)
  assert(not stranger.Dead, "it gets up")

  -- The hero dies (set-up), and the development window's button brings him back for nothing.
  local hero = get("Hero:Player")
  purse = info.Money
  hero:Die()
  wait(2)
  assert(hero.Dead, "the hero is dead")
  open_window()
  local finger = hold("DevReset")
  frames(3)
  release(finger)
  wait_for(function() return not hero.Dead end, 3)
  expect_near(hero.HealthCurrent, hero.HealthMax)
  expect_equal(info.Money, purse)
end)
