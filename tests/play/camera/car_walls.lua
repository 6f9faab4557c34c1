-- A car stopped along a long wall on the boulevard, its driver swinging the view round: the chase camera feels the
-- wall with its cone of rays before its lens reaches it, so it never looks out of the bricks, however the view
-- grazes the front; it stays above the car's roof when the wall crowds it in; and getting out gives the hero's own
-- collision back.

local facade = 7.5 -- the wall's face, across the road from the car
local lens = 0.47 -- the near plane's corners lie this far from the camera, and must stay out of the wall

--- Turns the view by `step` degrees a swipe, and returns the least room the camera had in front of the wall and
--- its least height over the car on the way, each taken over the frames after a swipe.
local function sweep(car, from, to, step)
  local camera = get("ViewCamera")
  local room, height = math.huge, math.huge
  for heading = from, to, step do
    turn_view_to(heading)
    for _ = 1, 20 do
      frames(1)
      room = math.min(room, facade - camera.Position.z)
      height = math.min(height, camera.Position.y - car.Position.y)
    end
  end
  return room, height
end

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local collision = get("CameraCollision")
  expect_equal(collision.CollisionConfig, "Default")
  get("Hero").Position = vector(-140, 0.15, 9.5)
  wait(0.5)
  local car = get("PoolManager"):GetFromPool("@templates/vehicles/saloon", vector(-138, 0.4, 9.4), { 0, 1, 0, 0 })
  tap("GetInButton", 3)
  assert(wait_for(function() return get("PlayerInteractionsManager").sitInVehicle end, 8), "the hero gets in")
  -- set-up: on the road, the car faces east along a wall, its left side a hand's breadth from the bricks
  spawn({ name = "Wall", scale = { 40, 4, 0.4 }, BoxCollider = { size = 1 },
          MeshRenderer = { mesh = "@shapes/cube", values = { _Color = "#a8553a" } } }, vector(-138, 2, facade + 0.2))
  car.Position = vector(-138, 0.4, facade - 1.5)
  car.EulerAngles = vector(0, 90, 0)
  wait(1.5)
  print(string.format("the car stands at z %.2f, turned %.0f", car.Position.z, car.EulerAngles.y))
  expect_equal(collision.CollisionConfig, "Vehicle")

  -- From behind the boot round to the wall side and on to the bonnet: the view grazes the front all the way.
  local room, height = sweep(car, 90, 270, 15)
  print(string.format("along the front: the camera kept %.2f from the wall and %.2f over the car", room, height))
  assert(room > lens, "the camera's lens went into the wall, " .. room)
  turn_view_to(125)
  wait(1)
  shot("car_walls_grazing.png")

  -- Facing the wall across the car, the camera has only the car's width before the bricks: it rises over the roof.
  turn_view_to(180)
  local nearest = math.huge
  for _ = 1, 60 do
    frames(1)
    nearest = math.min(nearest, facade - get("ViewCamera").Position.z)
  end
  local over = get("ViewCamera").Position.y - car.Position.y
  print(string.format("looking at the wall: %.2f in front of it, %.2f over the car", nearest, over))
  assert(nearest > lens, "the camera's lens went into the wall, " .. nearest)
  assert(over > 1.5, "the camera sits above the roof, not in the car, " .. over)
  shot("car_walls_facing.png")

  tap("GetOutButton", 6)
  assert(wait_for(function() return not get("PlayerInteractionsManager").inVehicle end, 4), "the hero gets out")
  wait(1)
  expect_equal(collision.CollisionConfig, "Default")
end)
