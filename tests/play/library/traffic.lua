-- Shared steps with the city's traffic.

local LANE_SLACK, WAY_SLACK = 3, 3

-- How far a point lies to the side of the way from a to b, measured only along its middle (away from the corners,
-- which cars and walkers round); nil near either end.
local function off_way(point, a, b)
  local abx, abz = b.x - a.x, b.z - a.z
  local length = math.sqrt(abx * abx + abz * abz)
  if length < 10 then return nil end
  local along = ((point.x - a.x) * abx + (point.z - a.z) * abz) / length
  if along < 4 or along > length - 4 then return nil end
  return math.abs((point.x - a.x) * abz - (point.z - a.z) * abx) / length
end

local function worse(worst, off) return off and math.max(worst, off) or worst end

--- The city left alone at the highest density for `minutes`, with the hero standing where play begins while traffic
--- and people go about their way. Every minute the cars keep flowing (most of them moving, none watched through the
--- minute stood still unless held by a blocked road), every car keeps to the lane it was given, every walker keeps
--- to the pavement way between his last and next sidewalk point, and, given `budget_ms`, the simulation stays
--- within it. Prints a line a minute, and then calls `afterwards`, if given, in the same launch.
function leave_city_alone(minutes, budget_ms, afterwards)
  run({ scene = "Game", profile = { PerformanceDetected = true, QualityLevel = 9, MaxCountVehicles = 10,
    MaxCountPedestrians = 10 } }, function()
    local traffic = get("TrafficManager")
    wait_for(function() return traffic.currentVehicleCount >= 8 and traffic.currentPedestrianCount >= 8 end, 60)
    local ways = {}
    for minute = 1, minutes do
      stats()
      local moved, seen, moving_samples, samples = {}, {}, 0, 0
      local worst_lane, worst_way, blocked_samples = 0, 0, 0
      for _ = 1, 60 do
        wait(1)
        for _, driver in ipairs(find_all("TrafficDriver")) do
          if active(driver) and driver.IsControlled then
            samples = samples + 1
            if driver.Speed > 2 then moving_samples = moving_samples + 1 end
            if driver.RoadBlocked then blocked_samples = blocked_samples + 1 end
            seen[driver] = seen[driver] or { at = driver.Position, since = game_time() }
            if driver.RoadBlocked or distance(seen[driver].at, driver.Position) > 5 then moved[driver] = true end
            worst_lane = worse(worst_lane, off_way(driver.Position, driver.StartLine, driver.Target))
          end
        end
        for _, walker in ipairs(find_all("SimpleHumanoidController")) do
          if not active(walker) then
            ways[walker] = nil
          elseif walker.IsMoving then
            local way = ways[walker]
            local point = walker.MovePoint
            if not way or distance(way.to, point) > 0.5 then
              -- A new way starts at the point he reached, or where he stands when he is new to the street.
              local reached = way and distance(walker.Position, way.to) < 3
              ways[walker] = { from = reached and way.to or walker.Position, to = point }
            else
              worst_way = worse(worst_way, off_way(walker.Position, way.from, way.to))
            end
          end
        end
      end
      local stuck = 0
      -- Only a car watched for most of the minute can be said to have stood still through it.
      for driver, first in pairs(seen) do
        if active(driver) and not moved[driver] and game_time() - first.since > 45 then stuck = stuck + 1 end
      end
      local s = stats()
      print(("minute %d: %d cars and %d people, %.0f%% of car looks moving and %.0f%% blocked, %d stood still, "
        .. "lane %.1f m off at worst, walkers %.1f m off their way at worst, simulation %.2f ms (p99 %.2f)"):format(
        minute, traffic.currentVehicleCount, traffic.currentPedestrianCount, 100 * moving_samples / math.max(1, samples),
        100 * blocked_samples / math.max(1, samples), stuck,
        worst_lane, worst_way, s.simulation_ms, s.simulation_p99_ms))
      assert(traffic.currentVehicleCount >= 6 and traffic.currentPedestrianCount >= 6, "the streets emptied")
      assert(moving_samples >= samples * 0.5, "traffic stopped flowing")
      expect_equal(stuck, 0)
      assert(worst_lane < LANE_SLACK, "a car left its lane")
      assert(worst_way < WAY_SLACK, "a walker left the pavement's way")
      assert(not budget_ms or s.simulation_ms <= budget_ms, "the simulation over its budget")
    end
    if afterwards then afterwards() end
  end)
end
