-- The on-screen controls of the city at two shapes of screen, once the settings are applied.

for _, size in ipairs({ { 1280, 720 }, { 1024, 768 } }) do
  run({ scene = "Game", fresh = true, size = size }, function()
    wait_for(function() return reachable("MoveStick") end, 5)
    shot(("controls_%dx%d.png"):format(size[1], size[2]))
  end)
end
