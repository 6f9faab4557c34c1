-- The city's background sound follows the hero: downtown's traffic and talk fade in as he walks off the old town's
-- streets into it, the park's birds give way to falling water at the fountain and come back when he walks away, the
-- harbour's sea starts the moment he is within reach of it, and a pause silences the zone he drives in, though not
-- the car's radio, without touching the stored volumes.

--- The source of a zone's `index`th sound (from 0), as the zone names it under the zones' shared holder.
local function source(zone, index)
  return get("Ambience/AudioSorses/" .. zone .. "_" .. (index or 0) .. ":AudioSource")
end

local function loudness(zone, index)
  local sound = source(zone, index)
  return sound.IsPlaying and sound.volume or 0
end

local function walk_to(where, seconds)
  walk_until(where, function()
    quiet_streets()
    return distance(get("Hero:Player"), where) < 2
  end, seconds or 60)
end

--- Stands and listens for `seconds`, with no passing fight to knock him out of the place he listens in.
local function listen(seconds)
  for _ = 1, seconds do
    quiet_streets()
    wait(1)
  end
end

--- Teleports the hero and waits until the controls are back under his feet.
local function place(where)
  get("PlayerInteractionsManager"):TeleportPlayerToPosition(where)
  wait_for(function() return reachable("MoveStick") end)
  wait(0.2)
end

run({ fresh = true, saves = { PrivacyPolicyAcceptedKey = 1 }, profile = { PerformanceDetected = true, PPConfirmed = true } },
  function()
    clear_menu_prompts()
    tap("MainPanel/Buttons/Settings", 3)
    set_volume("SettingsPanel", "SoundRow", 5)
    set_volume("SettingsPanel", "MusicRow", 5)
    expect_equal(saved("v1_3_SoundVolume"), '{"$content":0.5,"$type":"System.Double"}')
    expect_equal(saved("v1_3_MusicVolume"), '{"$content":0.5,"$type":"System.Single"}')
  end)

run(function()
  enter_city()
  -- Set-up: nobody comes along to pick a fight while he stands and listens.
  get("TrafficManager"):EnableTrafficSpawn(false)
  wait(1)
  for _, zone in ipairs({ "Downtown Streets", "City Park", "Park Fountain", "Harbour", "Beach" }) do
    expect_equal(loudness(zone), 0)
  end

  -- From the old town east into downtown: the box starts as he crosses its side and swells as he goes deeper.
  place(vector(-110, 0.3, 96))
  wait(1)
  expect_equal(loudness("Downtown Streets"), 0)
  walk_until(vector(-92, 0.3, 96), function() return source("Downtown Streets").IsPlaying end, 60)
  assert(get("Hero:Player").Position.x > -100.5, "it starts as he crosses into the box")
  assert(source("Downtown Streets", 1).IsPlaying, "its crowd too")
  local entering = source("Downtown Streets").volume
  assert(entering < 0.05, "it starts quiet, at " .. entering)
  walk_to(vector(-92, 0.3, 96))
  wait(3)
  expect_near(loudness("Downtown Streets", 0), 0.5 * 0.55, 0.02) -- at the game-sound volume of a half
  expect_near(loudness("Downtown Streets", 1), 0.5 * 0.3, 0.02)
  shot("ambience_downtown.png")

  -- At the wheel of a car with the radio on, pausing silences both of the zone's sounds while the radio plays on; the
  -- stored volumes stay, and resuming brings the loudness back.
  local interactions = get("PlayerInteractionsManager")
  local hero = get("Hero")
  get("PoolManager"):GetFromPool("@templates/vehicles/saloon", hero.Position + vector(1.6, 0, 0.6), { 0, 0, 0, 1 })
  wait_for(function() return active("GetInButton") end, 3)
  tap("GetInButton")
  assert(wait_for(function() return interactions.sitInVehicle end, 10), "in the car")
  local radio = get("RadioManager")
  assert(wait_for(function() return radio.isPlay end, 3), "the radio comes on with the engine")
  local music = get("BackgroundMusic:AudioSource")
  wait(3)
  local traffic, crowd = loudness("Downtown Streets", 0), loudness("Downtown Streets", 1)
  assert(traffic > 0.2 and crowd > 0.1, "the street is still heard from the car")
  local tune = music.volume
  tap("PauseButton")
  wait(0.5)
  expect_equal(time_scale(), 0)
  expect_near(source("Downtown Streets", 0).volume, 0)
  expect_near(source("Downtown Streets", 1).volume, 0)
  assert(source("Downtown Streets", 0).IsPlaying, "paused, it keeps its place in the loop")
  assert(radio.isPlay and music.IsPlaying, "the radio plays on")
  expect_near(music.volume, tune, 0.01)
  expect_equal(saved("v1_3_SoundVolume"), '{"$content":0.5,"$type":"System.Double"}')
  expect_equal(saved("v1_3_MusicVolume"), '{"$content":0.5,"$type":"System.Single"}')
  tap("Resume", 2)
  wait(0.3)
  assert(loudness("Downtown Streets", 0) >= traffic - 0.01, "the traffic comes back as loud as it was")
  assert(loudness("Downtown Streets", 1) >= crowd - 0.01, "and the crowd")
  tap("Car/GetOutButton", 6)
  assert(wait_for(function() return not interactions.inVehicle end, 6), "out of the car")
  wait(0.5)

  -- Back out west: the box fades away and then stops.
  walk_until(vector(-110, 0.3, 96), function() return not get("Downtown Streets").IsPlaing end, 60)
  assert(get("Hero:Player").Position.x < -99.5, "it lets go as he crosses out of the box")
  local leaving = source("Downtown Streets").volume
  wait(1)
  assert(source("Downtown Streets").IsPlaying, "it does not cut off")
  assert(source("Downtown Streets").volume < leaving - 0.02, "but fades")
  assert(wait_for(function() return not source("Downtown Streets").IsPlaying end, 20), "and falls silent")

  -- The park's birds, then the fountain nested in the park, which quietens them while its water plays.
  place(vector(50, 0.3, -96))
  walk_to(vector(50, 0.3, -108))
  assert(wait_for(function() return source("City Park").IsPlaying end, 2), "the park sounds")
  listen(8)
  local birds = loudness("City Park")
  expect_near(birds, 0.5 * 0.6, 0.02)
  expect_equal(loudness("Park Fountain"), 0)
  shot("ambience_park.png")
  place(vector(50, 0.3, -172))
  walk_to(vector(50, 0.3, -192))
  assert(wait_for(function() return source("Park Fountain").IsPlaying end, 2), "the fountain sounds close to it")
  listen(8)
  assert(loudness("City Park") < birds - 0.15, "the birds give way to the water")
  assert(loudness("Park Fountain") > 0.2, "the water is heard")
  shot("ambience_fountain.png")
  walk_to(vector(50, 0.3, -174))
  assert(wait_for(function() return not source("Park Fountain").IsPlaying end, 2), "a sphere stops as he leaves it")
  listen(6)
  assert(loudness("City Park") > birds - 0.15, "the birds come back")
  expect_equal(loudness("Downtown Streets"), 0)

  -- The harbour is a sphere: it starts within half a second of his coming within reach.
  place(vector(370, 0.3, -30))
  assert(wait_for(function() return source("Harbour").IsPlaying and source("Harbour", 1).IsPlaying end, 1.5),
    "sea and quay sound at the harbour")
  wait(4)
  assert(loudness("Harbour") > 0, "the sea is heard")
  assert(wait_for(function() return not source("City Park").IsPlaying end, 20), "the park is left behind")
end)
