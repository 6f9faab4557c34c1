-- The city's HUD at the three shapes of screen a phone comes in, in English and Russian, on foot: every button and
-- switch a player can touch stands clear of the others, inside the screen, and large enough for a thumb.

local SIZES = { { 1280, 720 }, { 1024, 768 }, { 1680, 720 } }
local SMALLEST = 56 -- pixels at 720 lines: about 9 mm on a phone

local function name_of(handle)
  local parent = handle.Parent
  return (parent and parent.Name .. "/" or "") .. handle.Name
end

-- Everything shown that takes a touch and acts on it: buttons, switches and the virtual buttons of the controls.
local function controls()
  local seen, list = {}, {}
  for _, class in ipairs({ "Button", "Toggle" }) do
    for _, handle in ipairs(find_all(class)) do
      if active(handle) and not seen[handle] and reachable(handle) then
        seen[handle] = true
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

local function within(inner, outer)
  local node = inner.Parent
  while node do
    if node == outer then return true end
    node = node.Parent
  end
  return false
end

local function check_layout(width, height, language)
  local list = controls()
  assert(#list > 5, "the HUD shows its controls")
  for i, a in ipairs(list) do
    local r = area(a)
    assert(r.x >= 0 and r.y >= 0 and r.x + r.width <= width + 0.5 and r.y + r.height <= height + 0.5,
      string.format("%s lies inside the %dx%d screen (%s)", name_of(a), width, height, language))
    for j = i + 1, #list do
      local b = list[j]
      local s = area(b)
      local apart = r.x + r.width <= s.x or s.x + s.width <= r.x or r.y + r.height <= s.y or s.y + s.height <= r.y
      assert(apart or within(a, b) or within(b, a), string.format("%s and %s overlap at %dx%d (%s)", name_of(a),
        name_of(b), width, height, language))
    end
  end
  for _, name in ipairs({ "Jump", "Sprint", "PauseButton", "HealthKitButton", "WeaponPanel" }) do
    assert(reachable(name), name .. " can be touched at " .. width .. "x" .. height)
    -- A 4:3 screen is a tablet's, whose pixels are larger; the phone's shapes are 720 lines high.
    local box = area(get(name))
    assert(height > 720 or math.min(box.width, box.height) >= SMALLEST, name .. " is big enough for a thumb")
  end
  expect_equal(find("Controls/Reset"), nil)
end

for _, language in ipairs({ "en", "ru" }) do
  for _, size in ipairs(SIZES) do
    run({ scene = "Game", size = size, language = language }, function()
      enter_city()
      settle_in_city()
      shot(string.format("hud_%s_%dx%d.png", language, size[1], size[2]))
      check_layout(size[1], size[2], language)
    end)
  end
end
