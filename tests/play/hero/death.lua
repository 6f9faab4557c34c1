-- A death in the street: the screen goes black, a line is typed, and the hero stands again at the nearest hospital,
-- whole, with the price taken. A hero with less than half the price gets no offer and loses what money there is.

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 200 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local hero = get("Hero:Player")
  local hospital = get("Hospital1").Position
  hero:OnHit("Bullet", 1000)
  assert(hero.Dead)
  wait_for(function() return active("DeathPanel") end, 1)
  assert(not active("Game"), "the death panel takes the HUD's place")
  wait(1.5)
  shot("hero_death.png")
  wait_for(function() return not hero.Dead end, 15)
  wait_for(function() return sees("-500") end, 10)
  wait_for(function() return not active("DeathPanel") end, 15)
  expect_near(hero.HealthCurrent, hero.HealthMax)
  assert(distance(get("Hero").Position, hospital) < 2, "back at the nearest hospital")
  shot("hero_back_at_hospital.png")
  local stick = hold("MoveStick", 1)
  drag(stick, { 0, 70 })
  local from = get("Hero").Position
  wait(1)
  release(stick)
  assert(distance(get("Hero").Position, from) > 2, "and walks on")
end)
