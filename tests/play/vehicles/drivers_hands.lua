-- The hands of the civilians at the wheel of the city's traffic stay on the wheel's two grips, and their elbows
-- where the seated pose puts them, through a minute of driving. A rider set beside the hero shows them close up.

local function arm(driver, side)
  local grip = driver:find(side == "L" and "GripLeft" or "GripRight")
  return distance(driver:find("hand." .. side), grip), distance(driver:find("forearm." .. side), grip)
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local hero = get("Hero")
  ridden_motorbike(hero.Position + hero.Forward * 3.2 + hero.Right * 1.2)
  wait(1)
  shot("vehicles_rider_hands.png")

  -- Traffic sets out 10 s after the city loads; then a minute of whoever drives by.
  local samples, worst_hand, elbows = 0, 0, {}
  local until_time = game_time() + 70
  while game_time() < until_time do
    for _, driver in ipairs(find_all("CivilianSeated(Clone)")) do
      if active(driver) and driver:find("GripLeft") then
        for _, side in ipairs({ "L", "R" }) do
          local hand, elbow = arm(driver, side)
          worst_hand = math.max(worst_hand, hand)
          table.insert(elbows, elbow)
        end
        samples = samples + 1
      end
    end
    wait(0.5)
  end
  print(string.format("%d looks at drivers' arms; the farthest hand was %.4f from its grip", samples, worst_hand))
  assert(samples > 100, "drivers were about, " .. samples)
  assert(worst_hand < 0.01, "the hands stay on the grips, " .. worst_hand)
  local low, high = math.min(table.unpack(elbows)), math.max(table.unpack(elbows))
  assert(high - low < 0.01, "the elbows hold still, " .. low .. " to " .. high)
end)
