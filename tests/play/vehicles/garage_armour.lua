-- The heavy machines are for sale too: the tank, bought with gems at VIP 3 and equipped, stands in the garage, takes
-- the hero aboard and drives out of the bay; the two-legged mech bought next takes its place in the cleared bay and
-- walks.

local garageBay = vector(230, 0.25, -255) -- in front of the docks' warehouse, where the garage's point stands

local function in_garage(kind)
  for _, body in ipairs(find_all(kind)) do
    if active(body) and distance(body.Object.Position, garageBay) < 4 then return body end
  end
end

local function visit_garage(camera)
  get("PlayerInteractionsManager"):TeleportPlayerToPosition(garageBay + vector(6, 0, 6))
  wait(2.5)
  local view = get("Camera").Object
  view.Position = garageBay + camera
  view:LookAt(garageBay + vector(0, 1, 0))
end

--- Walks the hero up to the vehicle until the get-in button offers it, and climbs in by touch.
local function board(vehicle)
  local interactions = get("PlayerInteractionsManager")
  walk_to(vehicle.Object.Position, function()
    return reachable("GetInButton") and interactions.LastDrivableVehicle == vehicle
  end, 20)
  return climb_in()
end

local function buy_and_equip(name)
  open_shop()
  tap("VEHICLES")
  tap(name .. "Page") -- its page comes to the middle, and is chosen
  wait(0.6)
  tap(name)
  tap("Buy")
  wait(0.3)
  tap("Equip")
  wait(0.3)
  close_shop()
end

run({ scene = "Game", fresh = true,
      profile = { GemsPlayerInfo = 1000, VipLvLPlayerInfo = 3, LvLPlayerInfo = 12 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  open_shop()
  tap("VEHICLES")
  tap("TankPage")
  wait(0.6)
  shot("vehicles_shop_tank.png")
  close_shop()

  buy_and_equip("Tank")
  expect_equal(profile("MainVehicle"), 604)
  assert(profile("GemsPlayerInfo") < 1000, "the tank is paid for in gems")
  visit_garage(vector(7, 4, -7))
  local tank = wait_for(function() return in_garage("DrivableTank") end, 4)
  shot("vehicles_garage_tank.png")

  local interactions = board(tank)
  wait(0.5)
  local start = tank.Object.Position
  local stick = hold("Tank/MoveStick")
  drag(stick, { 0, 90 })
  wait(4)
  shot("vehicles_garage_tank_leaving.png")
  release(stick)
  local drove = distance(start, tank.Object.Position)
  print(string.format("the bought tank drove %.1f m out of the bay in 4 s", drove))
  assert(drove > 8, "the bought tank drives")
  wait(1)
  tap("GetOutButton", 8)
  wait_for(function() return not interactions.inVehicle end, 8)
  wait(1)

  -- The mech bought next waits while the tank is out in the city; it stands in the garage after a restart.
  buy_and_equip("Mech")
  expect_equal(profile("MainVehicle"), 606)
  kill()
end)

run(function()
  enter_city()
  visit_garage(vector(9, 6, -9))
  local mech = wait_for(function() return in_garage("DrivableMech") end, 6)
  shot("vehicles_garage_mech.png")
  board(mech)
  wait(2)
  start = mech.Object.Position
  stick = hold("Mech/MoveStick")
  drag(stick, { 0, 90 })
  wait(3)
  release(stick)
  local walked = distance(start, mech.Object.Position)
  print(string.format("the bought mech walked %.1f m in 3 s", walked))
  assert(walked > 3, "the bought mech walks")
  shot("vehicles_garage_mech_walking.png")
end)
