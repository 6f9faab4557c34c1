-- At the top of a station's stairs the metro button shows for the hero on foot; as he takes off it goes, for a ride
-- begins with the walk down, and it comes back once he has landed there again.

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  wait(0.5)
  local hero = get("Hero")
  local player = get("Hero:Player")
  get("Hero:AnimationController").UseSuperFly = true -- as the flight power does
  hero.Position = get("Station1").Position + vector(0, 0.1, 0.5)
  wait_for(function() return reachable("GetInMetroButton") end, 3)

  tap("Fly")
  wait_for(function() return player.State == "Fly" end, 1)
  wait(0.5)
  assert(not reachable("GetInMetroButton"), "no ride for a hero in flight")
  shot("hero_flying_over_metro.png")

  wait(1) -- past the flight buttons' cool-down
  tap("Fly")
  wait_for(function() return player.State == "Default" and get("Hero:AnimationController").AnimOnGround end, 3)
  wait_for(function() return reachable("GetInMetroButton") end, 3)
  tap("GetInMetroButton")
  wait_for(function() return active("MetroPanel") end, 10)
end)
