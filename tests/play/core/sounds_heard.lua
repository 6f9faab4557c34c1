-- What the player hears outside the ambience zones: the menu's music, a sound for every tap on
-- a button, the hero's steps while he walks, the latch of a car door he opens and the stomp of a mech
-- that rises under him.

--- Whether a sound whose clip's name begins with `name` plays within `range` of `where`.
local function sounding(name, where, range)
  for _, source in ipairs(find_all("AudioSource")) do
    if source.IsPlaying and source.ClipName:find("^" .. name) and distance(source.Object, where) < range then
      return true
    end
  end
  return false
end

run({ fresh = true }, function()
  tap("AcceptButton")
  wait_for(function() return scene() == "Menu" end, 10)
  local music = get("BackgroundMusic:AudioSource")
  assert(wait_for(function() return music.IsPlaying end, 5), "the menu has music")
  assert(music.ClipName:find("^menu_"), "and it is the menu's own: " .. music.ClipName)
  wait(0.5)
  local speaker = get("InterfaceSounds:AudioSource")
  assert(not speaker.IsPlaying, "the interface is quiet until touched")
  tap("Confirm")
  assert(wait_for(function() return speaker.IsPlaying end, 0.2), "a tap on a button is heard")
end)

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return reachable("MoveStick") and find("Player") end, 8)
  get("Hero").Position = vector(-150, 0, 4)
  wait(1)
  local steps = get("Hero:AudioSource")
  assert(not steps.IsPlaying, "standing, he makes no sound")
  local stick = hold("MoveStick")
  drag(stick, { 0, 90 }, 0.2)
  local sounding = 0
  for _ = 1, 180 do
    frames(1)
    if steps.IsPlaying then sounding = sounding + 1 end
  end
  assert(sounding > 150, "his steps are heard all the way, " .. sounding .. " frames of 180")
  assert(steps.ClipName:find("^footstep_"), "and they sound like steps: " .. steps.ClipName)
  release(stick)
  assert(wait_for(function() return not steps.IsPlaying end, 1.5), "they end when he stops")
end)

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local yard = vector(-150, 0, 10) -- the street where play begins
  get("Hero").Position = yard + vector(3, 0.15, -3)
  local car = get("PoolManager"):GetFromPool("@templates/vehicles/saloon", yard + vector(6, 0.1, -5), { 0, 0.7071, 0, 0.7071 })
  wait(1)
  assert(not sounding("door", car, 4), "a parked car is quiet")
  tap("GetInButton", 3)
  assert(wait_for(function() return sounding("door", car, 4) end, 4), "the door he opens clunks")
end)

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local yard = vector(-150, 0, 10)
  local mech = park_beside_hero({ template = "bigfoot", at = yard, hero = vector(-2, 0.15, -10), vehicle = vector(2, 0.1, -10),
    rotation = { 0, 0.3827, 0, 0.9239 } })
  assert(not sounding("step", mech, 6), "a parked mech is quiet underfoot")
  climb_in()
  assert(wait_for(function() return sounding("step", mech, 6) end, 5), "the mech stomps as it stands")
end)
