-- When the hero falls to his death the camera circles the body at a steady rate, looking down, and takes no notice
-- of the look pad.
-- Soon after he is brought back, the 3 x 3 sectors round the camera are awake again and the ground controls are back.

local function yaw()
  local forward = get("ViewCamera").Forward
  return math.atan(forward.x, forward.z)
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return reachable("MoveStick") and find("Player") end, 8)
  wait(1)
  -- Taken high above the street, he falls, and the landing kills him.
  local hero = get("Player")
  get("PlayerInteractionsManager"):TeleportPlayerToPosition(vector(-8, 90, 12))
  assert(wait_for(function() return hero.Dead end, 10), "the fall kills him")
  expect_equal(hero.LastDamageType, "Collision")
  local manager = get("CameraManager")
  wait_for(function() return manager.currMode and manager.currMode.Type == "Dead" end, 5)
  wait(1.5)
  shot("death_view.png")
  local rate = get("Dead:DeadConfig"):GetFloat("Default", "RotationSpeed")

  local function turned_in(seconds, during)
    local before = yaw()
    during()
    local angle = yaw() - before
    while angle > math.pi do angle = angle - 2 * math.pi end
    while angle < -math.pi do angle = angle + 2 * math.pi end
    return angle / seconds
  end
  expect_near(turned_in(1, function() wait(1) end), rate, 0.03)
  -- A drag where the look pad is, or would be were it shown, leaves the circling as it was.
  local pad = reachable("LookPad") and "LookPad" or { 900, 300 }
  expect_near(turned_in(0.5, function() drag(pad, { -200, 0 }, 0.5) end), rate, 0.05)
  release()
  expect_near(math.deg(math.asin(-get("ViewCamera").Forward.y)), 38, 1.5)

  -- Brought back: the hospital's advert offer is declined, and he stands again.
  local back = wait_for(function()
    if reachable("No") then tap("No") end
    return manager.currMode.Type == "ThirdPersonBig" and not get("Player").Dead
  end, 40)
  assert(back, "the hero is brought back")
  wait(2)
  local sectors = get("SectorManager")
  local size = sectors.SectorSize
  local eye = get("ViewCamera").Position
  for dx = -1, 1 do
    for dz = -1, 1 do
      assert(sectors:IsInActiveSector(eye + vector(dx * size, 0, dz * size)),
        ("the sector %d, %d from the camera's is awake"):format(dx, dz))
    end
  end
  assert(wait_for(function() return active("Controls/Character") and reachable("MoveStick") end, 3), "the ground controls are back")
  local from = hero.Position
  local stick = hold("MoveStick")
  drag(stick, { 0, 70 })
  wait(1)
  release(stick)
  assert(distance(hero.Position, from) > 1.5, "and the stick walks him again")
  shot("death_back.png")
end)
