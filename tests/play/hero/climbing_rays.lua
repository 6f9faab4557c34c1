-- The developers' city's debug drawing, by touch: switched on from the tools window, a jump shows where the hero's
-- two wall-climbing rays start, as green spheres at his chest and head; switched off, the next jump shows none.

local function spheres_near(hero)
  local near = 0
  for _, sphere in ipairs(find_all("DebugSphere")) do
    if active(sphere) and distance(sphere, hero) < 2.5 then near = near + 1 end
  end
  return near
end

local function switch_drawing()
  tap("ToolsButton")
  tap("DevDebugLines", 2)
  close_window("DevToolsWindow")
end

run({ scene = "Development", fresh = true, development = true }, function()
  settle_in_development_city()
  local hero = get("Hero")
  local controller = get("Hero:AnimationController")
  controller.EnableClimbWalls = true -- as the climbing power does: the rays are cast only with it

  switch_drawing()
  tap("Jump")
  wait_for(function() return not controller.AnimOnGround end, 1)
  frames(3)
  assert(spheres_near(hero) >= 2, "both rays' origins show")
  shot("hero_climbing_rays.png")
  wait_for(function() return controller.AnimOnGround end, 3)
  wait(0.2)
  expect_equal(spheres_near(hero), 0) -- on the ground the rays are not cast

  switch_drawing()
  wait(1.5)
  tap("Jump")
  wait_for(function() return not controller.AnimOnGround end, 1)
  frames(3)
  expect_equal(spheres_near(hero), 0)
end)
