-- The hero's hands stay on the motorbike's grips as the handlebar turns: at full lock either way each hand is within
-- a few centimetres of where its grip has swung to, not left in the air where the straight bar held it.

run({ scene = "Game", fresh = true }, function()
  local bike = board_motorbike()
  local hands = bike.Object:find("MotorcicleHandsPositionController")
  wait_for(function() return hands.LeftArm.Forearm.bone ~= nil end, 5) -- the bike takes the rider's arms once seated
  local helm = hands.SteeringWheel
  local hand = { L = hands.LeftArm.Forearm.bone:find("hand.L"), R = hands.RightArm.Forearm.bone:find("hand.R") }
  local function on_bar(point) -- the point in the handlebar's own frame, which turns with it
    local d = point - helm.Position
    local function dot(a) return d.x * a.x + d.y * a.y + d.z * a.z end
    return vector(dot(helm.Right), dot(helm.Up), dot(helm.Forward))
  end
  -- The grips are where the hands hold the straight bar once the rider has settled into the saddle.
  local grip, settled = on_bar(hand.L.Position), false
  for _ = 1, 16 do
    wait(0.5)
    local now = on_bar(hand.L.Position)
    settled, grip = distance(now, grip) < 0.002, now
    if settled then break end
  end
  assert(settled, "the rider settles into the saddle")
  grip = { L = grip, R = on_bar(hand.R.Position) }
  local camera = get("Camera").Object
  for _, turn in ipairs({ { "left", -80 }, { "right", 80 } }) do
    local steer = hold("Moto/Steer")
    drag(steer, { turn[2], 0 }, 0.1)
    local function bar() return (helm.LocalEulerAngles.y + 180) % 360 - 180 end
    assert(wait_for(function() return math.abs(bar()) > 29.5 end, 3), "the bar turns to its lock, " .. bar())
    local left, right = distance(on_bar(hand.L.Position), grip.L), distance(on_bar(hand.R.Position), grip.R)
    print(string.format("full %s turns the bar %.0f degrees; the hands are %.3f and %.3f m off their grips", turn[1],
      bar(), left, right))
    -- Held straight, the hands would be 0.15 m behind or ahead of the turned grips.
    assert(left < 0.05 and right < 0.05, "both hands go with the grips")
    camera.Position = bike.Object.Position + bike.Object.Forward * 1.4 + vector(0, 2.1, 0)
    camera:LookAt(bike.Object.Position + vector(0, 1.0, 0))
    shot("vehicles_moto_hands_" .. turn[1] .. ".png")
    release(steer)
    frames(30)
  end
end)
