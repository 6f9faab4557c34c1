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
    elseif where == "Consent" and reachable("Accept") then
      tap("Accept")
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
