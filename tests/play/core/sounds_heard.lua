-- What the player hears outside the ambience zones: the menu's music, a sound for every tap on
-- a button, and the hero's steps while he walks.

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
