-- The hero's side of the developers' city's "Stranger" window: he turns his head to the orb and back, stands still
-- while "driven from elsewhere" whatever the stick says, and takes the car on offer at once, without the walk to
-- its door.

local function open_window()
  tap("DevButton", 5)
  tap("DevStranger", 2)
  wait_for(function() return reachable("DevLookAtOrb") end, 2)
end

run({ scene = "Development", fresh = true, development = true }, function()
  settle_in_development_city()
  local hero = get("Hero")
  local controller = get("Hero:AnimationController")
  local head = hero:find("head")

  local facing = head.Forward
  open_window()
  wait(0.6)
  shot("dev_hero_window.png")
  tap("DevLookAtOrb")
  wait(1)
  expect_equal(controller.lookTarget, get("Orb"))
  local turned = length(head.Forward - facing)
  assert(turned > 0.2, "the head turns to the orb, " .. turned)
  tap("DevLookAhead")
  wait(1)
  assert(controller.lookTarget == nil, "and looks where he goes again")

  tap("DevRemote")
  close_window("StrangerPanel")
  local from = hero.Position
  local stick = hold("MoveStick")
  drag(stick, { 0, 80 })
  wait(1)
  assert(distance(hero.Position, from) < 0.3, "driven from elsewhere, the stick does not move him")
  release(stick)
  open_window()
  tap("DevRemote")
  close_window("StrangerPanel")
  stick = hold("MoveStick")
  drag(stick, { 0, 80 })
  wait(1)
  release(stick)
  assert(distance(hero.Position, from) > 1, "his own again, he walks")

  -- Set-up: a car parked beside him, which the get-in button offers.
  local interactions = get("PlayerInteractionsManager")
  spawn("templates/vehicles/saloon", hero.Position + hero.Right * 2.5 + vector(0, 0.4, 0), vector(0, hero.EulerAngles.y, 0))
  wait_for(function() return active("GetInButton") end, 6)
  open_window()
  tap("DevSitIn")
  frames(2)
  assert(interactions.inVehicle, "seated at once")
  assert(not get("Hero:Player").MoveToCar, "without the walk to the door")
  wait(1)
  assert(active("Car/GetOutButton") or active("Car"), "with the car's controls")
end)
