-- Two gangs at war meet on the square: a red thug with his bat and a violet punk with his pistol turn on each other
-- and fight it out, while the hero, at peace with both, looks on. The loser lies dead and the winner calms down.

run({ scene = "Game" }, function()
  wait(1)
  local hero = get("Player")
  to_the_open_square()
  local factions = get("FactionsManager")
  for _, gang in ipairs({ "Gangster", "Yakuza" }) do -- set-up: the hero is neither gang's business
    factions:ChangeRelation(gang, 10 - factions:RelationValue(gang))
  end
  local view = get("Camera").Object.Forward
  local ahead = vector(view.x, 0, view.z) / length(vector(view.x, 0, view.z))
  local side = vector(ahead.z, 0, -ahead.x)
  local pools = get("PoolManager")
  local thug = pools:GetFromPool("@templates/city/npc/red_thug", hero.Position + ahead * 12 - side * 4 + vector(0, 0.1, 0), { 0, 0, 0, 1 })
  local punk = pools:GetFromPool("@templates/city/npc/violet_punk", hero.Position + ahead * 12 + side * 4 + vector(0, 0.1, 0), { 0, 0, 0, 1 })
  -- Each alarmed by the other, as a shot or a shout nearby would alarm them.
  thug.StatusNpc:OnStatusAlarm(punk.StatusNpc)
  punk.StatusNpc:OnStatusAlarm(thug.StatusNpc)
  local red, violet = thug.CurrentController, punk.CurrentController
  assert(wait_for(function() return red.Target == punk.StatusNpc and violet.Target == thug.StatusNpc end, 5),
    "each takes the other for his enemy")
  local health = thug.StatusNpc.HealthCurrent + punk.StatusNpc.HealthCurrent
  assert(wait_for(function() return thug.StatusNpc.HealthCurrent + punk.StatusNpc.HealthCurrent < health end, 10),
    "and they come to blows")
  shot("city_gangs_fight.png")
  assert(red.Target ~= hero and violet.Target ~= hero, "the hero is left out of it")
  assert(wait_for(function() return thug.StatusNpc.Dead or punk.StatusNpc.Dead end, 60), "one of them falls")
  local winner = thug.StatusNpc.Dead and punk or thug
  print(string.format("the %s wins with %.0f health", winner.Object.Name, winner.StatusNpc.HealthCurrent))
  expect_equal(#find_all("RagdollMark"), 1)
  expect_equal(hero.Health.Current, hero.Health.Max)
  assert(wait_for(function() return winner.CurrentControllerType ~= "Smart" end, 10), "the winner calms down")
  shot("city_gangs_fight_over.png")
end)
