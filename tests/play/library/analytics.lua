-- The analytics as a script reads them: the simulated service writes each event it sends to the log.

--- How many times the event of this name, or of a name that starts so, has been sent in this launch.
function sent(name)
  local count = 0
  for _, line in ipairs(log()) do
    if line:find("Analytics event (simulated): " .. name, 1, true) then count = count + 1 end
  end
  return count
end

--- Starts the analytics service that the menu would have started, for a launch straight into a scene.
function start_analytics()
  spawn({ name = "AnalyticsManager", EngineAnalyticsAdapter = { enabled = true }, AnalyticsManager = { enabled = true } })
  frames(1)
end
