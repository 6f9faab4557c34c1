-- The club's slot machine: with 120 money the hero walks up to it, the HUD's mini-game button shows, a tap opens the
-- slots over the paused city, and walking away hides the button again. The club's GAMES button opens the chooser.
-- However close the hero comes, the camera never ends inside a cabinet.

local function walk_towards(place)
  local hero, eye = get("Hero"), get("ViewCamera")
  local to = place - hero.Position
  local turn = math.atan(to.x, to.z) - math.atan(eye.Forward.x, eye.Forward.z)
  return drag(hold("MoveStick"), { math.sin(turn) * 80, math.cos(turn) * 80 }, 0.2)
end

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 120 } }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  local hero = get("Hero")
  local locations = get("LocationsManager")
  local door = get("NightClubDoor/Door")
  hero.Position = door.Position + vector(0, -1.1, 0)
  assert(wait_for(function() return locations.PlayerIsInLocation and not locations.Busy end, 12), "into the club")
  wait(0.5)
  assert(not active("MiniGame"), "the button starts hidden")

  local spot = get("SlotsSpot")
  hero.Position = spot.Position + vector(2.5, -0.9, 0)
  wait(0.3)
  local finger = walk_towards(spot.Position)
  assert(wait_for(function() return active("MiniGame") end, 5), "the mini-game button shows at the machine")
  -- Pressed against the machine with the camera on its side, the hero still keeps the camera out of the cabinet.
  wait(2)
  release(finger)
  wait(0.5)
  local cabinet = get("Casino/SlotMachine")
  local offset, facing = get("ViewCamera").Position - cabinet.Position, cabinet.Forward
  local front = offset.x * facing.x + offset.y * facing.y + offset.z * facing.z
  assert(front > 0.45, "the camera stands " .. front .. " in front of the cabinet's middle, inside its front")
  shot("minigames_club_machine.png")
  tap("MiniGame")
  wait(0.5)
  assert(active("SlotsGame") and active("GamesCamera"), "the slots open")
  expect_equal(time_scale(), 0)
  expect_equal(get("SlotsGame/Buttons/BetStep/Label:Text").text, "Bet 10")
  tap("SlotsGame/Close")
  wait(0.3)
  expect_equal(time_scale(), 1)

  finger = walk_towards(spot.Position + vector(6, 0, 0))
  assert(wait_for(function() return not active("MiniGame") end, 5), "walking away hides the button")
  release(finger)

  tap("CharacterIndoor/Games")
  wait(0.5)
  assert(active("GamesChooser"), "the club's GAMES button opens the chooser")
  shot("minigames_club_chooser.png")
end)
