-- With the advert banner along the bottom, the full map keeps clear of it: the map square is centred in the room above
-- the strip, its hint and legend show above it, and a long press marks the very place under the finger.

run({ fresh = true }, function()
  enter_city() -- through the menu, so that the banner shows
  local strip = get("Adverts/Strip:Widget")
  assert(wait_for(function() return strip.Size.y > 0 end, 5), "the banner takes its strip")
  local offset = strip.ScreenArea[4] / 2 -- a rectangle is x, y, width, height

  local hero, map = get("Hero"), get("MiniMap")
  open_full_map()
  expect_equal(map.CameraSize, 550)
  assert(get("FullMap/Hint:Widget").ScreenArea[2] >= 2 * offset, "the banner covers the map's hint")
  -- The legend names each kind of mark, above the strip.
  assert(active("FullMap/Legend:MapLegendManager"), "the full map has its legend")
  for _, meaning in ipairs({ "You", "Your mark", "Task", "Mission", "Metro", "Property", "Garage", "Club" }) do
    assert(sees(meaning), "the legend does not name " .. meaning)
  end
  assert(get("FullMap/Legend:Widget").ScreenArea[2] >= 2 * offset, "the banner covers the legend")
  local surface = get("MapSurface:Widget").ScreenArea
  expect_near(surface[2] + surface[4] / 2, 360 + offset, 1)

  -- The map shows the world round its centre, 2 x its camera size across the screen's width.
  local press = { 640 + 200, 360 + offset + 100 }
  local finger = hold(press)
  wait(0.5)
  release(finger)
  frames(2)
  assert(active("UserMark"), "a long press placed no mark")
  local scale = 2 * map.CameraSize / 1280
  local expected = map.Position + vector(200 * scale, 0, 100 * scale)
  local mark = get("UserMark").Position
  print(string.format("banner %.0f px; mark at (%.1f, %.1f), pressed at (%.1f, %.1f)", 2 * offset, mark.x, mark.z,
    expected.x, expected.z))
  assert(math.abs(mark.x - expected.x) < 2 and math.abs(mark.z - expected.z) < 2, "the mark is not under the finger")
  shot("map_banner.png")
  tap("CloseMap")
end)
