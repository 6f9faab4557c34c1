-- Wall climbing, with the power on: a jump at a building catches its wall, the stick held up climbs it, and at the top
-- the hero steps over the edge and stands on the roof.

run({ scene = "HeroYard", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local hero = get("Hero")
  local yard = get("Yard").Position
  hero.Position = yard + vector(0, 0, -13.5) -- before the roof's wall, 15 high
  hero.EulerAngles = vector(0, 180, 0)
  local controller = get("Hero:AnimationController")
  controller.EnableClimbWalls = true -- as the climbing power does
  wait(1)
  tap("Jump")
  wait(0.3)
  local stick = hold("MoveStick")
  drag(stick, { 0, 70 })
  wait_for(function() return controller.CurAnimState == "WallClimb" end, 2)
  wait(2)
  shot("hero_wall.png")
  wait_for(function() return hero.Position.y - yard.y > 14.5 and controller.AnimOnGround end, 20)
  release(stick)
  wait(0.5)
  assert(controller.CurAnimState ~= "WallClimb", "standing on the roof")
  shot("hero_on_the_roof.png")
end)
