-- The way into the city that most scripts take before they start.

--- Taps from wherever the launch begins to free play in the city, whatever the profile holds: the consent, the
--- benchmark, the menu, the first level and the advert before it. Returns once the hero can be played.
function enter_city(seconds)
  local chosen = false
  wait_for(function()
    local where = scene()
    if where == "Game" then return reachable("PauseButton") end
    if reachable("CloseAdvert") then
      tap("CloseAdvert")
    elseif where == "Consent" and reachable("AcceptButton") then
      tap("AcceptButton")
    elseif where == "Menu" and not chosen then
      local levels = find_all("LevelButtonController")
      if #levels > 0 and reachable(levels[1]) then
        tap(levels[1])
        chosen = true
      elseif reachable("Play") then
        tap("Play")
      end
    end
    return false
  end, seconds or 90)
end

--- Once the hero stands in the street, the game applies the quality settings behind a short notice; this waits it
--- out, so that the controls take touches.
function settle_in_city()
  for _ = 1, 90 do
    if active("Waiting/Panel") then break end
    frames(1)
  end
  wait_for(function() return not active("Waiting/Panel") end, 10)
  wait(0.3)
end
