-- Heat vision with two points in its damage and none in its cost, held on a passer-by: a beam from each eye, no
-- rounds counter, 10 damage a hit, and 240 × the frame time in stamina a shot. The beams go half a second after the
-- last shot, and a pause in mid-beam does not stop it firing.

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 60000, LvLPlayerInfo = 10, FireEyesDamage = 2 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  wait(0.5)
  local _, eyes = buy_and_draw("HeatVision", "Heavy", 4)
  expect_equal(eyes.Object.Name, "HeatVision(Clone)")
  assert(not active("AmmoText"), "no counter for the eyes")
  local tracer = get("HeatVision(Clone):FireEyesTracer")

  release(drag("LookPad", { 0, -60 }, 0.3))
  wait(1)
  local spot = crosshair_at_height(1)
  local man = get("PoolManager"):GetFromPool("@templates/city/npc/soldier", vector(spot.x, 0.15, spot.z), { 0, 0, 0, 1 })
  local status = man.StatusNpc
  wait(0.5)
  local player = get("Hero:Player")
  local full = status.HealthCurrent

  local finger = hold("Fire")
  wait_for(function() return status.HealthCurrent < full end, 4)
  assert(tracer.PointCount > 0 and tracer.SecondPointCount > 0, "a beam from each eye")
  assert(not active("AmmoText"), "still no counter")
  -- Shots are taken in the simulation's steps of 0.02 s, so a frame holds one or none.
  local shots = 0
  for _ = 1, 12 do
    local health, stamina = status.HealthCurrent, player.Stamina
    frames(1)
    expect_near(eyes.EnergyCost, 240 * 0.02, 1e-4)
    if status.HealthCurrent < health then
      shots = shots + 1
      expect_equal(health - status.HealthCurrent, 10)
      expect_near(stamina - player.Stamina, eyes.EnergyCost, 0.1) -- less the little that comes back meanwhile
    end
  end
  assert(shots >= 8, "a shot nearly every frame")
  shot("combat_heat_vision.png")

  -- A pause in mid-beam: the pause takes the screen from under the finger. Back in play, a new press burns on, at
  -- the full price.
  tap("PauseButton")
  wait_for(function() return time_scale() == 0 end, 2)
  wait(0.5)
  tap("PausePanel/Buttons/Resume")
  wait_for(function() return time_scale() > 0 end, 2)
  release(finger)
  wait(0.2)
  finger = hold("Fire")
  local stamina = player.Stamina
  wait(0.2)
  expect_near(eyes.EnergyCost, 240 * 0.02, 1e-4)
  assert(player.Stamina < stamina - 20, "the beams still burn stamina: " .. stamina .. " -> " .. player.Stamina)
  release(finger)
  wait(0.35)
  assert(tracer.PointCount > 0 and tracer.SecondPointCount > 0, "the beams linger a moment")
  wait(0.3)
  expect_equal(tracer.PointCount, 0)
  expect_equal(tracer.SecondPointCount, 0)
end)
