-- A patrol car sent after the hero may enter the street facing away from him. It turns round in the narrow street,
-- backing round where the kerb and the lamps leave no room, and comes to stop beside him.

run({ scene = "Game" }, function()
  wait(1)
  local interactions = get("PlayerInteractionsManager")
  local hero = get("Player")
  interactions:TeleportPlayerToPosition(vector(-195.5, 0.3, -20))
  wait(1.5) -- the sectors around the hero wake up, or a car placed there would be cleared at once

  -- Southbound in the one-lane street, 30 m past the hero, and driving on away from him.
  local away = { 0, 1, 0, 0 }
  local police = get("PoolManager"):GetFromPool("@templates/vehicles/police", vector(-201.5, 0.3, -50), away)
    :find("DrivableCar")
  local officer = get("PoolManager"):GetFromPool("@templates/vehicles/drivers/police", police.Position, away)
  officer:SeatIn(police)
  local autopilot = get("PoolManager"):GetFromPool("@templates/vehicles/pursuit_autopilot", police.Position, away)
  autopilot:ChaseIn(police)
  wait(1)
  shot("vehicles_police_turning.png")
  local farthest = distance(police, hero)
  assert(wait_for(function()
    farthest = math.max(farthest, distance(police, hero))
    return not autopilot.IsWorking
  end, 30), "the patrol car reaches the hero")
  print(string.format("the patrol car got %.0f m away, turned round and stopped %.1f m from the hero", farthest,
    distance(police, hero)))
  assert(farthest < 70, "it turns round instead of driving on")
  assert(distance(police, hero) < 20, "it stops beside the hero")
  shot("vehicles_police_turned.png")
end)
