-- The HUD's wanted stars follow the police by themselves, with no panel opened or closed: one star for every two
-- crimes, none for a single one; they go out one at a time once the police have had 20 quiet seconds, and a death or a
-- trip to the menu leaves none lit. Every crime is a blow at a passer-by, and the development build's kill button
-- is the death.

local function lit()
  local count = 0
  for i = 1, 5 do
    local color = get("WantedStars/Star" .. i .. ":Image").color
    if color[1] > 0.9 then count = count + 1 end
  end
  return count
end

--- Crimes by the hero's fists: each time a clerk steps up under the crosshair and takes a blow, which costs the
--- hero one point with the police.
local function crimes(count)
  local factions = get("FactionsManager")
  for _ = 1, count do
    local before = factions:PoliceValue()
    local after = math.max(before - 1, -10) -- the police think no worse of anyone than -10
    -- A blow can miss one who stepped aside, or a patrol's bullet can hurt him first: the next passer-by then takes it.
    local counted = false
    for _ = 1, 4 do
      local clerk = person_within_reach("clerk")
      local finger = hold("Fire")
      local deadline = now() + 2
      repeat
        frames(1)
        counted = factions:PoliceValue() <= after
      until counted or now() > deadline
      release(finger)
      if counted then break end
      destroy(clerk.Object) -- so that the next blow cannot fall on two at once
      wait(0.5)
    end
    assert(counted, "a blow at a passer-by is a crime")
    expect_near(factions:PoliceValue(), after, 0.01)
    wait(0.4)
  end
  frames(1)
end

run({ fresh = true, development = true }, function()
  enter_city()
  local hero = get("Hero:Player")
  -- The patrols would end the quiet spell by killing him, and a death clears the stars on its own.
  hero.Immortal = true
  assert(find("Canvas/Game/Main/WantedStars"), "the stars sit among the HUD's main pieces, which make way for the shop")
  expect_equal(lit(), 0)
  crimes(1)
  expect_equal(lit(), 0)
  crimes(1)
  expect_equal(lit(), 1)
  crimes(2)
  expect_equal(lit(), 2)
  shot("wanted_stars_two.png")

  -- Quiet from here: nothing fades before 20 s, then the stars go out one by one.
  local calm = game_time()
  local shown, went_out = 2, {}
  wait_for(function()
    local now = lit()
    assert(now == shown or now == shown - 1, "from " .. shown .. " to " .. now .. " stars at once")
    if now < shown then
      went_out[#went_out + 1] = game_time() - calm
      shown = now
    end
    return now == 0
  end, 40)
  expect_equal(#went_out, 2)
  assert(went_out[1] >= 19.5, "the first star went out after " .. went_out[1] .. " s")
  assert(went_out[2] > went_out[1] + 0.4, "the second star went out " .. went_out[2] - went_out[1] .. " s after the first")
  expect_equal(get("FactionsManager"):PoliceValue(), -1.5)
  wait_for(function() return get("FactionsManager"):PoliceValue() == 0 end, 5) -- and they forgive the rest

  crimes(10)
  expect_equal(lit(), 5)
  shot("wanted_stars_five.png")
  hero.Immortal = false
  tap("KillButton")
  assert(hero.Dead)
  wait_for(function() return not hero.Dead and not active("DeathPanel") end, 20)
  expect_equal(lit(), 0)

  hero.Immortal = true
  crimes(6)
  expect_equal(lit(), 3)
  leave_to_menu()
  enter_city()
  expect_equal(lit(), 0)
end)
