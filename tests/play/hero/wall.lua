-- Wall climbing, with the power bought in the shop: a jump at a building catches its wall, the stick held up climbs it, and at the top
-- the hero steps over the edge and stands on the roof.

run({ scene = "HeroYard", fresh = true, profile = { MoneyPlayerInfo = 10000, LvLPlayerInfo = 6 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local controller = get("Hero:AnimationController")
  assert(not controller.EnableClimbWalls, "no climbing before the power is bought")
  buy_powers("WallClimb")
  assert(controller.EnableClimbWalls, "the bought power climbs walls")
  local hero = get("Hero")
  local yard = get("Yard").Position
  hero.Position = yard + vector(2, 0, -6) -- brought to the yard, a few steps from the roof's wall, 15 high (set-up)
  wait(1)
  -- The thumb runs him at the wall, he jumps at it, and the thumb stays pushed up the wall.
  local thumb = thumb_on_stick()
  local deadline = now() + 6
  repeat
    assert(now() < deadline, "the hero did not run up to the wall")
    thumb.towards(yard + vector(0, 0, -25))
    frames(1)
  until hero.Position.z - yard.z < -13.2
  tap("Jump")
  wait_for(function() return controller.CurAnimState == "WallClimb" end, 2)
  wait(2)
  shot("hero_wall.png")
  wait_for(function() return hero.Position.y - yard.y > 14.5 and controller.AnimOnGround end, 20)
  thumb.release()
  wait(0.5)
  assert(controller.CurAnimState ~= "WallClimb", "standing on the roof")
  shot("hero_on_the_roof.png")
end)
