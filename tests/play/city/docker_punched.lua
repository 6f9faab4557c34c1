-- The hero punches a docker from behind. A docker is of a temper to stand his ground: he comes round to face the
-- hero without spinning, fights him while he is well, and runs once he is down to 30 % of his health. Hurting him is
-- a crime, as hurting any passer-by is.

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local factions = get("FactionsManager")
  local police = factions:PoliceValue()
  -- Set-up: a docker within reach under the crosshair, his back to the hero.
  local npc, docker, hero = person_within_reach("docker", true)
  local away = npc.Position - hero.Position
  assert((npc.Forward.x * away.x + npc.Forward.z * away.z) / length(vector(away.x, 0, away.z)) > 0.9,
    "his back to the hero")

  local finger = hold("Fire")
  wait_for(function() return docker.Health.Current < docker.Health.Max end, 2)
  release(finger)
  assert(wait_for(function() return npc.CurrentControllerType == "Smart" end, 1), "the blow stirs him")
  expect_equal(npc.CurrentController.currentActionState, "Enemy")
  expect_near(factions:PoliceValue(), police - 1, 0.01)
  -- He comes round over many frames, not in a snap of hundreds of degrees a step.
  local facing, fastest = npc.Forward, 0
  for _ = 1, 90 do
    frames(1)
    local now = npc.Forward
    local cos = math.max(-1, math.min(1, facing.x * now.x + facing.z * now.z))
    fastest = math.max(fastest, math.deg(math.acos(cos)))
    facing = now
  end
  local to_hero = hero.Position - npc.Position
  local turned = (npc.Forward.x * to_hero.x + npc.Forward.z * to_hero.z) / length(vector(to_hero.x, 0, to_hero.z))
  print(string.format("he turned at most %.1f degrees a frame and faces the hero at %.2f", fastest, turned))
  assert(turned > 0.7, "he faces the hero")
  assert(fastest < 30, "he spun")
  expect_equal(npc.CurrentController.currentActionState, "Enemy")

  -- Set-up: the fight has worn him down to 30 % of his health; the next blow sends him running.
  local health = docker.Health
  health.Current = health.Max * 0.3 + 1
  docker.Health = health
  local worn = health.Current
  finger = hold("Fire")
  assert(wait_for(function() return docker.Health.Current < worn end, 3), "the blow lands")
  release(finger)
  assert(wait_for(function() return npc.CurrentController.currentActionState == "RunOut" end, 2), "he runs when hurt")
end)
