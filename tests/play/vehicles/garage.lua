-- The garage keeps the player's main vehicle: on a fresh profile it is empty; a motorbike bought and equipped in the
-- shop is remembered at once and stands in the garage, once, after the game was killed and started again; gone from the
-- city, the shop calls it back; a new game from the menu empties the garage.

local garageBay = vector(230, 0.25, -255) -- in front of the docks' warehouse, where the garage's point stands

--- The motorbikes standing in the garage's bay.
local function motorbikes_in_garage()
  local count = 0
  for _, bike in ipairs(find_all("DrivableMotorcycle")) do
    if active(bike) and distance(bike.Object.Position, garageBay) < 4 then count = count + 1 end
  end
  return count
end

local function visit_garage()
  get("PlayerInteractionsManager"):TeleportPlayerToPosition(garageBay + vector(6, 0, 6))
  wait(2.5)
  local camera = get("Camera").Object
  camera.Position = garageBay + vector(4.5, 2.2, -2.8)
  camera:LookAt(garageBay + vector(0, 0.6, 0))
end

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 20000 } }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  expect_equal(profile("MainVehicle"), 0)
  visit_garage()
  expect_equal(motorbikes_in_garage(), 0)
  -- The bay shows on the map, so that the player can find his vehicle again.
  local mark = get("PlayerGarage/Mark:MarkForMiniMap")
  assert(mark.Drawing, "the garage has its mark on the map")
  assert(distance(mark, garageBay) < 2, "the mark stands on the bay")
  key("M")
  wait(1)
  shot("vehicles_garage_map.png")
  key("M")
  wait(1)

  open_shop()
  tap("VEHICLES")
  tap("MotorbikePage") -- the motorbike's page comes to the middle, and is chosen
  wait(0.6)
  tap("Motorbike")
  tap("Buy")
  wait(0.3)
  tap("Equip")
  wait(0.3)
  expect_equal(profile("MainVehicle"), 603) -- written as the vehicle is equipped
  close_shop()
  visit_garage()
  wait_for(function() return motorbikes_in_garage() == 1 end, 4)
  shot("vehicles_garage_motorbike.png")
  kill()
end)

run(function()
  enter_city()
  expect_equal(profile("MainVehicle"), 603)
  visit_garage()
  wait_for(function() return motorbikes_in_garage() == 1 end, 4)
  wait(2)
  expect_equal(motorbikes_in_garage(), 1) -- the garage's motorbike, and no second one

  -- Gone from the city (here: cleared away), it is called back to the garage from the shop.
  for _, bike in ipairs(find_all("DrivableMotorcycle")) do
    if active(bike) and distance(bike.Object.Position, garageBay) < 4 then get("PoolManager"):ReturnToPool(bike.Object) end
  end
  expect_equal(motorbikes_in_garage(), 0)
  open_shop()
  tap("VEHICLES")
  tap("MotorbikePage")
  wait(0.6)
  shot("vehicles_garage_call_back.png")
  tap("ToGarage")
  wait(0.3)
  assert(not active("ToGarage"), "once it is back, the button goes")
  close_shop()
  visit_garage()
  expect_equal(motorbikes_in_garage(), 1)
end)

run(function()
  wait_for(function() return scene() == "Menu" and reachable("NewGame") end, 30)
  tap("NewGame")
  tap("Yes", 2)
  wait_for(function() return scene() == "Game" end, 20)
  enter_city()
  expect_equal(profile("MainVehicle"), 0)
  visit_garage()
  expect_equal(motorbikes_in_garage(), 0)
end)
