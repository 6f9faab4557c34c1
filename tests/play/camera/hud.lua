-- The on-screen controls of the city from 4:3 to 21:9, once the settings are applied.

for _, size in ipairs({ { 1280, 720 }, { 1024, 768 }, { 1680, 720 } }) do
  run({ scene = "Game", fresh = true, size = size }, function()
    wait_for(function() return reachable("MoveStick") end, 5)
    shot(("controls_%dx%d.png"):format(size[1], size[2]))
  end)
end
