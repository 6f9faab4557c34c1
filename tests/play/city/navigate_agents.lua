-- In the developers' city two people walk the navigation mesh by their agents: one wanders round its spot, one keeps
-- at arm's length behind the hero wherever he walks. A crate that swings into a walker's way makes it step aside, and
-- it walks on once the crate has gone.

run({ scene = "Development", development = true }, function()
  wait_for(function() return reachable("PauseButton") end, 15)
  settle_in_city()
  local hero, wanderer, follower = get("Player"), get("Wanderer"), get("Follower")
  local wandering = wanderer:find("NavigateAgent")
  local start = wanderer.Position
  wait(3)
  assert(wandering.HasDestination, "the wanderer has picked a place to walk to")
  assert(distance(wanderer, start) > 1.5, "and walks there")
  assert(distance(wanderer, start) < 12, "near its spot")

  -- The follower catches up with the hero and keeps behind him as he walks off.
  wait_for(function() return distance(follower, hero) < 3 end, 10)
  local stick = hold("MoveStick")
  drag(stick, { 0, 90 })
  wait(3)
  release(stick)
  wait_for(function() return distance(follower, hero) < 3 end, 8)
  assert(distance(follower, hero) > 2, "it stops at its follow radius")
  shot("city_navigate_follower.png")

  -- The crate is swung right into the wanderer's way.
  local crate = get("SwingingCrate")
  get("SwingCentre"):find("ObjectRotator").AngularSpeed = 0 -- held in the hand of the test
  local stepped = false
  for _ = 1, 30 do
    local ahead = wandering.SteeringTarget - wanderer.Position
    local flat = vector(ahead.x, 0, ahead.z)
    if length(flat) > 0.1 then crate.Position = wanderer.Position + flat / length(flat) * 1.6 + vector(0, 0.6, 0) end
    frames(2)
    stepped = stepped or wandering.StoppingDistance == 0.3
  end
  assert(stepped, "the wanderer steps aside from the crate")
  crate.Position = wanderer.Position + vector(0, 0, 30)
  wait_for(function() return wandering.StoppingDistance == 0.5 end, 3)
  local before = wanderer.Position
  wait(2)
  assert(distance(wanderer, before) > 0.5, "and walks on once the way is clear")
end)
