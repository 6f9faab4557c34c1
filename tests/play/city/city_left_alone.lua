-- Five minutes of the city left alone at the highest density, the short form of the soak's ten: the cars keep
-- flowing through the junctions with and without lights and keep their lanes, and the walkers keep to their
-- pavements. Then a look at the first junction near the hero that three cars are going through.
leave_city_alone(5, nil, function()
  local function cars_near(centre)
    local near = 0
    for _, driver in ipairs(find_all("TrafficDriver")) do
      if active(driver) and distance(driver, centre) < 25 then near = near + 1 end
    end
    return near
  end
  local busy = wait_for(function()
    for x = -300, 0, 100 do
      for z = -100, 100, 100 do
        if cars_near(vector(x, 0, z)) >= 3 then return vector(x, 0, z) end
      end
    end
  end, 60)
  get("CameraManager"):SetEnabled(false)
  local eye = get("Camera").Object
  eye.Position = busy + vector(-15, 7, -15)
  eye:LookAt(busy)
  frames(2)
  shot("city_left_alone.png")
end)
