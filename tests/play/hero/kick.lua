-- The super kick by touch: its button shows only with 50 stamina and a target close in front; a tap spends the 50 at
-- once, the blow comes half a second later, and the button stays away for three seconds.

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local hero = get("Hero")
  local start = vector(-150, 0.15, 10)
  hero.Position = start
  hero.EulerAngles = vector(0, 0, 0)
  local car = get("PoolManager"):GetFromPool("@templates/vehicles/saloon", start + vector(0.3, -0.05, 2.5), { 0, 0.7071, 0, 0.7071 })
  get("Hero/SuperKick:SuperKick").enabled = true
  local player = get("Hero:Player")
  wait(1)
  assert(reachable("SuperKick"), "the button shows with a car in front")
  tap("SuperKick")
  wait(0.1)
  expect_near(player.Stamina, 50, 0.5)
  wait(0.6)
  expect_equal(get("Hero/SuperKick:SuperKick").IsInKickState, false)
  shot("hero_kick.png")
  wait(0.5)
  assert(not reachable("SuperKick"), "no second kick within three seconds")
end)
