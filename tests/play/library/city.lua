-- The way into the city that most scripts take before they start.

--- Whether the menu shows one of its requests over the panels: the privacy panel, what's new, the rate prompt.
function menu_prompt_open()
  return reachable("ConfirmPrivacy") or reachable("NextPage") or reachable("CloseWhatsNew") or reachable("NotNow")
end

--- Answers the topmost request of the menu as a player in a hurry would: confirms, pages on, closes, declines.
function answer_menu_prompt()
  for _, button in ipairs({ "ConfirmPrivacy", "CloseWhatsNew", "NextPage", "NotNow" }) do
    if reachable(button) then
      tap(button)
      wait(0.4)
      return
    end
  end
end

--- The answer that the yes/no dialog's accent marks: "Yes" or "No".
function highlighted_answer()
  local accent = get("YesNoDialog:UniversalYesNoPanel").m_MasterColor
  for _, answer in ipairs({ "Yes", "No" }) do
    local color = get("YesNoDialog/Content/Frame/Content/Buttons/" .. answer .. ":Image").color
    if color[1] == accent[1] and color[2] == accent[2] and color[3] == accent[3] then return answer end
  end
end

--- Once the menu has opened, waits for its requests to appear and answers them all.
function clear_menu_prompts()
  wait_for(function() return scene() == "Menu" end, 20)
  wait(0.5)
  while menu_prompt_open() do answer_menu_prompt() end
  wait(0.3)
end

--- Taps from wherever the launch begins into the city, whatever the profile holds: the consent, the benchmark, the
--- menu, the first level and the advert before it. Returns as soon as the street shows under the HUD. With `shots`,
--- a picture of each stage on the way is saved under that prefix: "consent.png", "benchmark.png", "menu.png" and
--- "levels.png".
function arrive_in_city(seconds, shots)
  local chosen, seen, last = false, {}, nil
  -- A stage is pictured once it has stood for a moment, past its fade-in; a scene left before then starts over.
  local function picture(stage)
    if not shots then return true end
    seen[stage] = seen[stage] or now()
    if seen[stage] ~= true and now() - seen[stage] > 0.6 then
      shot(shots .. stage .. ".png")
      seen[stage] = true
    end
    return seen[stage] == true
  end
  wait_for(function()
    local where = scene()
    if where ~= last then
      for stage, at in pairs(seen) do
        if at ~= true then seen[stage] = nil end
      end
      last = where
    end
    if where == "Game" then return reachable("PauseButton") end
    if reachable("CloseAdvert") then
      tap("CloseAdvert")
    elseif where == "Menu" and menu_prompt_open() then
      answer_menu_prompt()
    elseif where == "Consent" and reachable("AcceptButton") then
      if picture("consent") then tap("AcceptButton") end
    elseif where == "PerformanceDetecting" then
      picture("benchmark")
    elseif where == "Menu" and not chosen then
      local levels = find_all("LevelButtonController")
      if #levels > 0 and reachable(levels[1]) then
        if picture("levels") then
          tap(levels[1])
          chosen = true
        end
      elseif reachable("Play") and picture("menu") then
        tap("Play")
      end
    end
    return false
  end, seconds or 90)
end

--- As `arrive_in_city`, and on until the settings applied on arrival let the hero be played.
function enter_city(seconds, shots)
  arrive_in_city(seconds, shots)
  settle_in_city()
end

--- Once the hero stands in the street, the game applies the quality settings behind a short notice that takes the
--- touches; this waits it out. `enter_city()` does; a script that starts in the city's scene calls it itself.
function settle_in_city()
  for _ = 1, 90 do
    if active("Waiting/Panel") then break end
    frames(1)
  end
  wait_for(function() return not active("Waiting/Panel") end, 10)
  wait(0.3)
end

--- In the developers' city: waits for its HUD and the settings applied on arrival.
function settle_in_development_city()
  wait_for(function() return reachable("PauseButton") end, 15)
  settle_in_city()
end

--- Brings the hero to an open square of the city, with no tree in the way of a shot (set-up), and lets him land.
function to_the_open_square()
  get("PlayerInteractionsManager"):TeleportPlayerToPosition(vector(-76, 0.3, -80))
  wait(1.5)
end

--- Taps a window's close button and waits until it has gone.
function close_window(window)
  tap(window .. "/Frame/Close")
  wait_for(function() return not active(window) end, 2)
end

--- Taps a button of the development cheat panel, past any achievement pop-ups that earlier cheats brought up.
function cheat(button)
  -- Levels gained at a tap unlock achievements, each with its pop-up over the HUD.
  wait_for(function()
    if reachable("AchievementPopup/Panel/Confirm") then tap("AchievementPopup/Panel/Confirm") end
    return reachable("CheatsButton")
  end, 15)
  tap("CheatsButton")
  wait_for(function() return reachable(button) end, 2)
  tap(button)
  wait(0.2)
end
