-- A red-gang thug standing guard does nothing while the hero is far off; once the hero walks within sight, the
-- thug takes him for a target without being touched, comes at him and lands blows.

run({ scene = "Game" }, function()
  wait(1)
  local hero = get("Player")
  to_the_open_square()
  expect_equal(get("FactionsManager"):RelationValue("Gangster"), -10) -- the gang starts Hostile to the hero
  local view = get("Camera").Object.Forward
  local street = -vector(view.x, 0, view.z) / length(vector(view.x, 0, view.z)) -- the open street behind the camera
  local thug = get("PoolManager"):GetFromPool("@templates/city/npc/red_thug", hero.Position + street * 28 + vector(0, 0.1, 0), { 0, 0, 0, 1 })
  thug:ChangeController("Smart") -- as a guard's respawn point leaves it
  wait(1.5)
  local smart = thug.CurrentController
  expect_equal(smart.Target, nil)
  local stick = hold("MoveStick")
  drag(stick, { 0, -90 }) -- back down the street, towards the thug
  wait_for(function() return smart.Target ~= nil end, 10)
  release(stick)
  expect_equal(smart.Target, hero)
  print(string.format("seen at %.1f m", distance(thug, hero)))
  local health = hero.Health.Current
  wait_for(function() return hero.Health.Current < health end, 10)
  assert(distance(thug, hero) < 3, "the thug came to blows")
  shot("city_gang_sees_hero.png")
end)
