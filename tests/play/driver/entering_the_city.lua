-- The shared way into the city works from a first start, from a start after the consent and from a returning
-- player's menu.

local function in_the_city()
  expect_equal(scene(), "Game")
  expect_equal(time_scale(), 1)
  assert(reachable("PauseButton"), "the hero can be played")
end

run({ fresh = true }, function()
  enter_city()
  in_the_city()
end)

run(function()
  expect_equal(saved("PrivacyPolicyAcceptedKey"), 1)
  enter_city()
  in_the_city()
end)

run({ fresh = true, saves = { PrivacyPolicyAcceptedKey = 1 } }, function()
  enter_city()
  in_the_city()
end)
