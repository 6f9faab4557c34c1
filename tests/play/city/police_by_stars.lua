-- The police answer each wanted level in kind: patrol cars at one to three stars, a tank at four, robot cars at five,
-- never more police vehicles than the level allows, and the first of them soon reaches the hero.

local function pursuers()
  local found = {}
  for _, autopilot in ipairs(find_all("Autopilot")) do
    if active(autopilot) and autopilot.Object.Parent then table.insert(found, autopilot.Object.Parent) end
  end
  return found
end

run({ scene = "Game", seed = 3 }, function()
  wait(1)
  local hero = get("Player")
  hero.Immortal = true -- set-up: the hero sits out every pursuit
  get("PlayerInteractionsManager"):TeleportPlayerToPosition(vector(-8, 0.3, 12))
  wait_for(function() return get("TrafficManager").Awaked end, 15)
  local factions = get("FactionsManager")
  local traffic = get("TrafficManager")
  local limits = { 1, 2, 2, 3, 5 }
  local kinds = { "Police", "Police", "Police", "Tank", "RobotCar" } -- the vehicle each level's list sends
  for stars = 1, 5 do
    -- Crimes enough for the level, kept up so that the police never cool down.
    local wanted = math.max(-2 * stars - 0.5, -10) -- the police value goes no lower than -10
    local function hold_level()
      while factions:PoliceValue() > wanted do factions:CommitedACrime() end
    end
    hold_level()
    expect_equal(factions.WantedStars, stars)
    local most, nearest = 0, nil
    wait_for(function()
      hold_level()
      most = math.max(most, traffic.currentCopsVehicleCount)
      assert(traffic.currentCopsVehicleCount <= limits[stars], traffic.currentCopsVehicleCount .. " police vehicles at " .. stars)
      for _, vehicle in ipairs(pursuers()) do
        if distance(vehicle, hero) < 25 then nearest = vehicle end
      end
      return nearest
    end, 60)
    assert(nearest, "a pursuer reaches the hero at " .. stars .. " stars")
    assert(nearest.Name:find(kinds[stars], 1, true) == 1, nearest.Name .. " came at " .. stars .. " stars")
    print(string.format("%d stars: %s came at %.0f s, with at most %d police vehicles", stars, nearest.Name, game_time(), most))
    get("CameraManager"):SetCameraTarget(nearest)
    wait(0.5)
    shot("police_at_" .. stars .. "_stars.png")
    get("CameraManager"):SetCameraTarget(hero.Object)
    -- An amnesty between two levels: the streets are cleared of the pursuit.
    factions:ResetPoliceRelations()
    traffic:CalmDownCops()
    wait(3)
  end
end)
