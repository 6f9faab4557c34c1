-- Out at sea: the hero swims at the surface with the fists and pays 0.4 stamina a second; with none left, drowning
-- takes a tenth of the health each second.

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local hero = get("Hero:Player")
  get("Hero").Position = vector(460, 0.5, 0) -- over the eastern sea
  wait_for(function() return hero.IsSwiming end, 6)
  wait(1)
  local surface = -1.2
  expect_near(get("Hero").Position.y, surface - 1.6, 0.2)
  local stamina = hero.Stamina
  wait(2)
  expect_near(hero.Stamina, stamina - 0.8, 0.05)
  shot("hero_swimming.png")
  local stick = hold("MoveStick")
  drag(stick, { 0, 70 })
  local from = get("Hero").Position
  wait(1.5)
  release(stick)
  assert(distance(get("Hero").Position, from) > 2, "the hero swims")

end)
