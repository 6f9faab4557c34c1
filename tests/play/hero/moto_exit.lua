-- Getting off a motorbike by touch at three speeds: below 7 a second it brakes and the hero steps off; from 7 to
-- under 20 he jumps off and lands on his feet; at 20 or more he is thrown off as a ragdoll.

--- Rides a motorbike up to `speed` units a second, then taps the get-out button.
--- Returns the hero, the bike's body and the speed at the tap.
local function ride_and_leave(speed)
  local bike, interactions = board_motorbike()
  wait_for(function() return reachable("GetOutButton") end, 8) -- the panel's buttons follow a few seconds late
  local body = bike.Object:find("RigidBody")
  local gas = hold("Gas", 2)
  wait(0.5)
  wait_for(function() return length(body.Velocity) >= speed end, 12)
  local left = length(body.Velocity)
  release(gas)
  wait_for(function() return interactions.IsPossibleGetOut end, 4) -- the hero has settled in the saddle
  tap("GetOutButton")
  print(string.format("off the motorbike at %.1f a second", left))
  return get("Hero:Player"), body, left, interactions
end

run({ scene = "Game", fresh = true }, function()
  local player, body, left, interactions = ride_and_leave(4)
  assert(left < 7, "slow enough to step off")
  wait_for(function() return not interactions.inVehicle end, 4)
  wait_for(function() return length(body.Velocity) < 0.5 end, 1) -- it brakes: rolling on, it would take seconds
  assert(player.currentRagdoll == nil, "the hero steps off on his feet")
end)

run({ scene = "Game", fresh = true }, function()
  local player, _, left, interactions = ride_and_leave(11)
  assert(left >= 7 and left < 20, "between 7 and 20")
  wait_for(function() return not interactions.inVehicle end, 4)
  for _ = 1, 120 do
    assert(player.currentRagdoll == nil, "a jump off, not a fall")
    frames(1)
  end
  shot("hero_moto_jumped_off.png")
  assert(get("Hero:Player").enabled, "and the hero has his controls")
end)

run({ scene = "Game", fresh = true }, function()
  local player, _, left = ride_and_leave(21)
  assert(left >= 20, "at 20 or more")
  wait_for(function() return player.currentRagdoll ~= nil end, 3)
  shot("hero_moto_thrown.png")
  wait_for(function() return player.currentRagdoll == nil and get("Hero:Player").enabled end, 15)
end)
