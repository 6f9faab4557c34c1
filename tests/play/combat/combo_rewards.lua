-- A chain of kills pays more as it grows: at VIP 2 each thug worth 200 pays the kill's own experience with the
-- VIP share, and the chain adds 5 % of his worth a step without it, 40 at the fourth. From the third kill the hero
-- runs faster; getting into a car ends the chain's buffs.

run({ scene = "Game", fresh = true, saves = NO_SALES, profile = { MoneyPlayerInfo = 3000, VipLvLPlayerInfo = 2, LvLPlayerInfo = 30 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  wait(0.5)
  open_shop()
  buy_pistol()
  close_shop()
  choose_weapon(2)
  -- Set-up: a saloon stands empty beside the hero.
  local hero = get("Hero")
  local saloon = spawn("templates/vehicles/saloon", hero.Position + hero.Right * 4 + vector(0, 0.4, 0), vector(0, hero.EulerAngles.y, 0))
  wait(1)
  local info = get("PlayerInfoManager")
  local gains = {}
  for kill = 1, 4 do
    -- Set-up: a frail thug, worth 200, under the crosshair.
    local victim = passer_by_under_crosshair(4, "templates/city/npc/red_thug")
    victim.Health = { Max = 100, Current = 1 }
    victim.ExperienceForAKill = 200
    local before = info.Experience
    tap("Fire")
    wait_for(function() return victim.Dead end, 3)
    frames(2)
    gains[kill] = info.Experience - before
    print("kill", kill, "gained", gains[kill])
    wait(0.3)
  end
  assert(gains[1] > 200, "the kill's own experience takes the VIP share")
  expect_equal(gains[2] - gains[1], 20)
  expect_equal(gains[4] - gains[1], 40) -- 0.2 of 200, with no VIP share
  assert(active("SpeedBuff"), "the chain's speed")
  shot("combat_combo_rewards.png")

  local speed = get("ChainRewards:SpeedBurstCombo")
  local chained = game_time()
  assert(speed.IsActive, "the speed is on as he walks to the car")
  walk_to(saloon.Position, function() return reachable("GetInButton") end, 5)
  climb_in()
  print(string.format("in the car %.1f s after the last kill", game_time() - chained))
  assert(game_time() - chained < speed.EffectDuration, "in before the speed would have run out")
  frames(2)
  assert(not speed.IsActive and not active("SpeedBuff"), "a car ends the chain's buffs")
end)
