-- Every screen of the menu and of the city, the metro's map and the club's games among them, at the three shapes of
-- screen and in both languages: each text
-- in Russian is translated. Texts whose boxes meet or pass the screen's edge are listed for a look at the pictures,
-- saved as screens_<screen>_<width>x<height>_<language>.png: a box is wider than its letters, and lists scroll.

local SIZES = { { 1280, 720 }, { 1024, 768 }, { 1680, 720 } }
-- Names that stay as they are in every language.
local KEPT = { "Skyline", "Vigil", "NEON FM", "ANVIL ROCK", "ISLAND BREEZE", "Neon Tide", "Afterglow Avenue",
  "Rust and Thunder", "Lighthouse Coffee", "VIP", "FM", "OK", "Nadia", "HP", "ENGLISH",
  -- the achievements' names, which are also the keys of their saved progress
  "HUNDRED DOWN", "BACK ON YOUR FEET", "VETERAN", "REGULAR CUSTOMER", "SUNKEN ARMOUR", "JOYRIDER", "HARD LESSONS",
  "NIGHT SHIFT", "CURATOR", "TOOLBOX", "IRON GRIP" }

local function texts_shown()
  local seen = {}
  for _, shown in ipairs(texts()) do seen[shown] = true end
  local list = {}
  for _, text in ipairs(find_all("Text")) do
    if active(text) and seen[text.text] then
      local r = text.ScreenArea
      if r[3] > 0 and r[4] > 0 then list[#list + 1] = { handle = text, text = text.text, r = r } end
    end
  end
  return list
end

local function english_left(text)
  local rest = text
  for _, name in ipairs(KEPT) do rest = rest:gsub(name, "") end
  return rest:find("%a%a%a") ~= nil
end

-- A window stands whole above the advert strip, and the advert fills the strip up to its few pixels of padding.
local function clear_of_the_strip(picture)
  local strip = find("Adverts/Strip:Widget")
  if not (strip and active(strip)) then return end
  local top = strip.ScreenArea[2] + strip.ScreenArea[4]
  local banner = find("BannerAdvert(Clone)/Strip:Widget")
  if banner and active(banner) then
    local gap = top - (banner.ScreenArea[2] + banner.ScreenArea[4])
    assert(gap >= 0 and gap <= 8, ("the advert leaves %.0f px of its strip empty on %s"):format(gap, picture))
  end
  for _, frame in ipairs(find_all("Frame:Widget")) do
    if active(frame) and not frame.Path:find("/Viewport/") then -- a list's rows scroll under it
      assert(frame.ScreenArea[2] >= top - 0.5, ("%s reaches under the advert strip on %s"):format(frame.Path, picture))
    end
  end
end

local function check(screen, width, height, language)
  local picture = ("screens_%s_%dx%d_%s.png"):format(screen, width, height, language)
  shot(picture)
  clear_of_the_strip(picture)
  local list = texts_shown()
  assert(#list > 0, screen .. " shows texts")
  for i, a in ipairs(list) do
    local r = a.r
    if not (r[1] >= -0.5 and r[2] >= -0.5 and r[1] + r[3] <= width + 0.5 and r[2] + r[4] <= height + 0.5) then
      print(("beyond the screen (in a list, or cut): %q on %s"):format(a.text, picture))
    end
    if language == "ru" then
      assert(not english_left(a.text), ("%q is not translated on %s"):format(a.text, picture))
    end
    for j = i + 1, #list do
      local s = list[j].r
      local apart = r[1] + r[3] <= s[1] + 1 or s[1] + s[3] <= r[1] + 1 or r[2] + r[4] <= s[2] + 1 or s[2] + s[4] <= r[2] + 1
      if not apart then print(("boxes meet: %q and %q on %s"):format(a.text, list[j].text, picture)) end
    end
  end
end

-- opens WINDOW by tapping BUTTON, checks it, and closes it again
local function window(screen, button, size, language, close)
  tap(button, 3)
  wait(0.8)
  check(screen, size[1], size[2], language)
  tap(close or "Close", 3)
  wait(0.6)
end

for _, language in ipairs({ "en", "ru" }) do
  for _, size in ipairs(SIZES) do
    run({ fresh = true, language = language, size = size, saves = { PrivacyPolicyAcceptedKey = 1 },
      profile = { PerformanceDetected = true, PPConfirmed = true, MoneyPlayerInfo = 5000 } }, function()
      clear_menu_prompts()
      check("menu", size[1], size[2], language)
      window("settings", "Settings", size, language, "SettingsPanel/Screen/Bar/Back")
      window("achievements", "AchievementsButton", size, language)
      window("credits", "Credits", size, language)
      window("levels", "Play", size, language, "LevelsPanel/Screen/Bar/Back")
      window("new_game", "NewGame", size, language, "No")
      enter_city()
      back_to_play(30)
      tap("PauseButton", 5)
      wait(0.8)
      check("pause", size[1], size[2], language)
      window("quests", "Quests", size, language)
      window("game_settings", "Settings", size, language, "GameSettings/Frame/Close")
      window("exit", "ExitToMenu", size, language, "No")
      tap("Resume")
      wait(0.5)
      open_shop()
      check("shop", size[1], size[2], language)
      tap(language == "ru" and "ОДЕЖДА" or "CLOTHES")
      tap("Jacket")
      wait(1)
      check("wardrobe", size[1], size[2], language)
      for _, category in ipairs(find_all("ShopCategory")) do
        local name = active(category) and category.Label.text
        if name then assert(reachable(name), ("the shop's %s category is in reach on %dx%d"):format(name, size[1], size[2])) end
      end
      close_shop()
      open_full_map()
      check("full_map", size[1], size[2], language)
      close_full_map()
      -- Shot down, the hero sees the typed line and then the hospital's offer of help.
      local hero = get("Hero:Player")
      hero:OnHit("Bullet", 1000000)
      assert(wait_for(function() return get("DeathPanel/Message:Text").text ~= "" end, 10), "a line is typed")
      local typed, since = "", now()
      wait_for(function() -- the whole line, however long it is in this language
        local line = get("DeathPanel/Message:Text").text
        if line ~= typed then typed, since = line, now() end
        return now() - since > 0.5
      end, 10)
      check("death", size[1], size[2], language)
      wait_for(function() return reachable("No") end, 20)
      wait(0.8)
      check("death_offer", size[1], size[2], language)
      tap("No")
      wait_for(function() return not hero.Dead and not active("DeathPanel") end, 20)
      wait_for(function() return reachable("SmallMap") end, 10)

      -- Down a station's stairs to the map of the lines, and back up without a ride.
      local metro, body = get("MetroManager"), get("Hero")
      body.Position = get("Station1").Position + vector(0, 0.1, 0.5)
      assert(wait_for(function() return reachable("GetInMetroButton") end, 5), "the metro's button shows at the stairs")
      tap("GetInMetroButton")
      assert(wait_for(function() return active("MetroPanel") end, 10), "the metro's map opens")
      close_advert(3) -- the ride down may bring one
      wait(0.5)
      check("metro", size[1], size[2], language)
      tap("ExitMetro", 2)
      assert(wait_for(function() return not metro.InMetro end, 16), "the hero comes back up")
      wait_for(function() return reachable("SmallMap") end, 5)

      -- Into the club, where the GAMES button opens the chooser, and each game from its panel.
      local locations = get("LocationsManager")
      body.Position = get("NightClubDoor/Door").Position + vector(0, -1.1, 0)
      assert(wait_for(function() return locations.PlayerIsInLocation and not locations.Busy end, 12), "into the club")
      wait(0.5)
      local chooser = get("GamesChooser:MiniGamesManager")
      for panel, game in ipairs({ "SlotsGame", "PokerGame" }) do
        tap("CharacterIndoor/Games")
        wait(0.8)
        if panel == 1 then check("minigames", size[1], size[2], language) end
        if chooser.selectedPanId ~= panel - 1 then
          release(drag("GamesChooser/Games", { -260, 0 }, 0.3))
          assert(wait_for(function() return chooser.selectedPanId == panel - 1 end, 3), "a swipe brings the next game")
          wait(1)
        end
        tap("GamesChooser/Window/Frame/Content/Play")
        wait(0.8)
        check(game == "SlotsGame" and "slots" or "poker", size[1], size[2], language)
        tap(game .. "/Buttons/BetStep")
        tap(game .. "/Buttons/Spin")
        wait(0.6)
        if game == "SlotsGame" then tap(point_of("SlotsGame/Stop")) end
        wait(2)
        check(game == "SlotsGame" and "slots_played" or "poker_dealt", size[1], size[2], language)
        tap(game .. "/Close")
        wait(0.5)
      end
    end)
  end
end
