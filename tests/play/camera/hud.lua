-- The on-screen controls of the city at two shapes of screen.

for _, size in ipairs({ { 1280, 720 }, { 1024, 768 } }) do
  run({ scene = "Game", fresh = true, size = size }, function()
    wait(1)
    shot(("controls_%dx%d.png"):format(size[1], size[2]))
  end)
end
