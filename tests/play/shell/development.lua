-- The developers' city: its panel shows each kind of advert and offers the help that play reaches rarely.

local function open_panel()
  tap("DevButton", 5)
  wait_for(function() return reachable("DevOfflineAdvert") end, 2)
end

run({ scene = "Development", fresh = true, development = true }, function()
  wait_for(function() return reachable("PauseButton") end, 15)
  settle_in_city()
  -- The small behaviours beside the start: an orb orbiting at its height and distance, a beacon that goes out after
  -- ten seconds, a fire that burns on through a pause, and poses copied from one hierarchy onto a like one.
  local orb, centre = get("Orb"), get("OrbitCentre")
  local radius, height = distance(orb.Position, centre.Position), orb.Position.y
  local before = orb.Position
  wait(1)
  expect_near(distance(orb.Position, centre.Position), radius, 0.01)
  expect_near(orb.Position.y, height, 0.01)
  assert(distance(orb.Position, before) > 1, "the orb moves round")
  wait_for(function() return not active("Beacon") end, 12)
  open_panel()
  local finger = hold("DevHoldBeacon")
  frames(2)
  assert(active("Beacon"), "the beacon lights while the button is held")
  release(finger)
  frames(2)
  assert(not active("Beacon"), "and goes out when it is let go")
  tap("DevPanel/Frame/Close")
  local tassel, lantern = get("Tassel"), get("Lantern")
  tassel.Position = lantern.Position + vector(0, -5, 0) -- pulled far off its leash
  frames(2)
  assert(distance(tassel, lantern) < 1.5, "the leash brings it back, " .. distance(tassel, lantern))

  -- A camera event volume: entering it shakes the view and takes the aiming view, leaving it gives the view back.
  local config = get("ThirdPersonBig:ThirdPersonConfigBIG")
  local quake = get("QuakeZone")
  expect_equal(config.CurrentMode, "Default")
  local ground = get("Hero").Position
  get("Hero").Position = quake.Position
  frames(3)
  expect_equal(config.CurrentMode, "Aim")
  get("Hero").Position = ground
  frames(3)
  expect_equal(config.CurrentMode, "Default")

  -- Another eases the aiming view's width to 35 over a second with a smooth start, names the aiming view the mode's
  -- default, sends its message (the beacon lights), and after 3 s gives everything back though the hero stays.
  local lens = get("LensZone:CameraEvent")
  local mode = get("ThirdPersonBig:ThirdPersonCameraModeBIG")
  local width = config:GetFloat("Aim", "FOV")
  get("Beacon"):Deactivate()
  get("Hero").Position = get("LensZone").Position + vector(0, -0.5, 0)
  assert(wait_for(function() return lens.IsChanging end, 1), "the hero is inside")
  expect_equal(config.CurrentMode, "Aim")
  expect_equal(mode.DefaultConfiguration, "Aim")
  assert(active("Beacon"), "the message went out")
  wait(0.25)
  local early = config:GetFloat("Aim", "FOV")
  assert(early < width and early > 35 + 0.6 * (width - 35), "a smooth start: " .. early)
  wait(1)
  expect_near(config:GetFloat("Aim", "FOV"), 35, 0.01)
  assert(wait_for(function() return not lens.IsChanging end, 2.5), "the time runs out")
  expect_near(config:GetFloat("Aim", "FOV"), width, 0.01)
  expect_equal(config.CurrentMode, "Default")
  expect_equal(mode.DefaultConfiguration, "Default")
  get("Hero").Position = ground
  frames(3)

  -- A player who gets into the closed volume is put back on walkable ground nearby.
  local hero = get("Hero")
  local keep_out = get("KeepOut")
  hero.Position = keep_out.Position
  frames(3)
  assert(distance(hero.Position, keep_out.Position) > 4, "lifted out of the volume")
  assert(hero.Position.y < keep_out.Position.y - 3, "onto walkable ground below, a roof or the street")
  get("Poses:TransformReplacer"):ReplaceFull()
  expect_near(get("Poses/Copy/Arm").LocalPosition, get("Poses/Original/Arm").LocalPosition)
  expect_equal(count("SpawnedCube(Clone)") > 0, true)

  -- The camera effects that play never uses: each shakes or moves the view, and then lets it go.
  for _, effect in ipairs({ "DevEarthquake", "DevExplosion", "DevYes", "DevNo" }) do
    open_panel()
    tap(effect)
    assert(view_movement() > 0.01, effect .. " moves the camera")
    wait(1.5)
  end

  open_panel()
  wait(0.6)
  shot("development_panel.png")

  -- Our own advert holds the game and offers its close button after five seconds.
  tap("DevOfflineAdvert")
  wait(0.2)
  expect_equal(time_scale(), 0)
  assert(not reachable("CloseOffline"), "no way out at first")
  wait(5.2)
  shot("development_offline_advert.png")
  tap("CloseOffline")
  wait(1.3)
  assert(time_scale() > 0, "play goes on a second after the close")

  -- The gem offer shows the store's price and buys through the simulated store.
  open_panel()
  tap("DevOfflineStore")
  wait(0.2)
  assert(sees("3.99 USD"), "the store's price")
  local gems = get("PlayerInfoManager:PlayerInfoManager").Gems
  tap("BuyOffline")
  wait_for(function() return reachable("ConfirmPurchase") end, 3)
  tap("ConfirmPurchase")
  wait_for(function() return get("PlayerInfoManager:PlayerInfoManager").Gems == gems + 45 end, 3)
  wait(5.2)
  tap("CloseStore")

  -- The link advert opens our page.
  open_panel()
  tap("DevOfflineLink")
  tap("LinkPicture")
  assert(logged("Opening link: https://skylinevigil.games"), "the page opens outside the game")
  wait(5.2)
  tap("CloseLink")
  wait(1.3)

  -- A money offer: yes, the simulated advert to its end, and 300 money.
  local money = get("PlayerInfoManager:PlayerInfoManager").Money
  open_panel()
  wait_for(function() return get("HelpOffers:HelpfullAdsManager").IsReady end, 15)
  tap("DevMoney")
  wait_for(function() return reachable("Yes") end, 2)
  tap("Yes")
  wait_for(function() return reachable("CloseAdvert") end, 3)
  wait(5.5)
  tap("CloseAdvert")
  wait_for(function() return get("PlayerInfoManager:PlayerInfoManager").Money == money + 300 end, 3)
end)
