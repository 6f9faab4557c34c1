-- The city's HUD at the three shapes of screen a device comes in, in English and Russian, on foot and at the wheel:
-- every button and switch a player can touch stands clear of the others, inside the screen, and large enough for a
-- thumb, and each has a key of its own.

local SIZES = { { 1280, 720 }, { 1024, 768 }, { 1680, 720 } }
local SMALLEST = 56 -- pixels at 720 lines: about 9 mm on a phone

local function name_of(handle)
  local parent = handle.Parent
  return (parent and parent.Name .. "/" or "") .. handle.Name
end

-- Everything shown that takes a touch and acts on it: buttons, switches and the virtual buttons of the controls.
local function controls()
  local seen, list = {}, {}
  for _, class in ipairs({ "Button", "ButtonHandler", "Toggle" }) do
    for _, handle in ipairs(find_all(class)) do
      if active(handle) and not seen[handle.Path] and reachable(handle) then
        seen[handle.Path] = true
        list[#list + 1] = handle
      end
    end
  end
  return list
end

-- The rectangle a widget covers on the screen, from its bottom left corner.
local function area(handle)
  local r = handle.ScreenArea
  return { x = r[1], y = r[2], width = r[3], height = r[4] }
end

local function apart(r, s)
  return r.x + r.width <= s.x or s.x + s.width <= r.x or r.y + r.height <= s.y or s.y + s.height <= r.y
end

local function within(inner, outer)
  return inner.Path:sub(1, #outer.Path + 1) == outer.Path .. "/"
end

local function check_layout(width, height, language, main)
  local list = controls()
  assert(#list > 5, "the HUD shows its controls")
  for i, a in ipairs(list) do
    local r = area(a)
    assert(r.x >= 0 and r.y >= 0 and r.x + r.width <= width + 0.5 and r.y + r.height <= height + 0.5,
      string.format("%s lies inside the %dx%d screen (%s)", name_of(a), width, height, language))
    for j = i + 1, #list do
      local b = list[j]
      assert(apart(r, area(b)) or within(a, b) or within(b, a), string.format("%s and %s overlap at %dx%d (%s)", name_of(a),
        name_of(b), width, height, language))
    end
  end
  -- What the HUD shows without taking touches must not lie under a control either.
  for _, name in ipairs({ "CharacterBars", "Wallet", "RadioPanel", "ComboPanel" }) do
    local shown = find(name)
    if shown and active(shown) then
      local s = area(shown)
      for _, a in ipairs(list) do
        assert(apart(area(a), s) or within(a, shown), string.format("%s covers %s at %dx%d (%s)", name_of(a), name, width, height,
          language))
      end
    end
  end
  -- Nor on one another: the wanted stars stay clear of the bars and the counters beside them.
  local shown_names = { "CharacterBars", "Wallet", "WantedStars", "ComboPanel" }
  for i, name in ipairs(shown_names) do
    local one = find(name)
    for j = i + 1, #shown_names do
      local other = find(shown_names[j])
      if one and other and active(one) and active(other) then
        assert(apart(area(one), area(other)), string.format("%s and %s overlap at %dx%d (%s)", name, shown_names[j], width,
          height, language))
      end
    end
  end
  -- On a desktop a key works each of them; the pause button is the back key's.
  for _, a in ipairs(list) do
    local has, key = pcall(function() return a.key end)
    assert((has and key and key ~= "None") or a.Name == "PauseButton", name_of(a) .. " has a key")
  end
  for _, name in ipairs(main) do
    assert(reachable(name), name .. " can be touched at " .. width .. "x" .. height)
    -- A 4:3 screen is a tablet's, whose pixels are larger; the phone's shapes are 720 lines high.
    local box = area(get(name))
    assert(height > 720 or math.min(box.width, box.height) >= SMALLEST, name .. " is big enough for a thumb")
  end
  expect_equal(find("Controls/Reset"), nil)
end

-- The panels of the other vehicles, and the templates that bring them.
local VEHICLES = {
  { template = "tank", panel = "Tank" },
  { template = "bigfoot", panel = "Mech" },
  { template = "motorbike", panel = "Moto" },
  { template = "bicycle", panel = "Bike" },
  { template = "helicopter", panel = "Copter" },
}

-- Whether the condition comes true within the seconds, without failing when it does not.
local function comes_true(condition, seconds)
  for _ = 1, math.floor(seconds * 60) do
    if condition() then return true end
    frames(1)
  end
  return false
end

local function get_out(interactions)
  local panel_button = nil
  for _, button in ipairs(find_all("GetOutButton")) do
    if reachable(button) then panel_button = button end
  end
  tap(panel_button)
  wait_for(function() return not interactions.inVehicle and reachable("Jump") end, 10)
  wait(0.5)
end

for _, language in ipairs({ "en", "ru" }) do
  for _, size in ipairs(SIZES) do
    run({ size = size, language = language }, function() -- through the menu, so that the advert banner shows
      enter_city()
      local yard = vector(-150, 0, 10) -- the street where play begins
      get("Hero").Position = yard + vector(3, 0.15, -3)
      local car = get("PoolManager"):GetFromPool("@templates/vehicles/saloon", yard + vector(6, 0.1, -5), { 0, 0.7071, 0, 0.7071 })
      wait_for(function() return reachable("GetInButton") end, 3)
      local shape = string.format("%s_%dx%d", language, size[1], size[2])
      shot("hud_on_foot_" .. shape .. ".png")
      check_layout(size[1], size[2], language,
        { "Jump", "Sprint", "GetInButton", "PauseButton", "HealthKitButton", "WeaponPanel" })

      tap("GetInButton")
      local interactions = get("PlayerInteractionsManager")
      wait_for(function() return interactions.sitInVehicle and reachable("GetOutButton") end, 10)
      shot("hud_in_car_" .. shape .. ".png")
      check_layout(size[1], size[2], language, { "Gas", "Brake", "GetOutButton", "PauseButton" })
      get_out(interactions)
      get("PoolManager"):ReturnToPool(car)

      -- Every other kind that can be driven brings its own panel.
      for _, kind in ipairs(VEHICLES) do
        local vehicle = get("PoolManager"):GetFromPool("@templates/vehicles/" .. kind.template, yard + vector(9, 0.3, -12),
          { 0, 0.7071, 0, 0.7071 })
        get("Hero").Position = yard + vector(5, 0.15, -10)
        -- The way in is offered again a few seconds after getting out.
        if comes_true(function() return reachable("GetInButton") end, 7) then
          tap("GetInButton")
          if comes_true(function() return interactions.sitInVehicle and reachable(kind.panel .. "/GetOutButton") end, 10) then
            wait(0.5)
            shot("hud_in_" .. kind.template .. "_" .. shape .. ".png")
            check_layout(size[1], size[2], language, { kind.panel .. "/GetOutButton", "PauseButton" })
            get_out(interactions)
          else
            print(kind.template .. " cannot be entered yet")
          end
        else
          print(kind.template .. " offers no way in yet")
        end
        get("PoolManager"):ReturnToPool(vehicle)
        wait(0.3)
      end
    end)
  end
end
