-- The city seen from its streets, its roofs and the air, within the budget of a frame.

local views = {
  { "street_old_town", { -150, 1.7, 10 }, { 2, 80, 0 } },
  { "street_downtown", { 4, 1.7, -60 }, { -4, 10, 0 } },
  { "air_100", { -120, 100, -260 }, { 25, 40, 0 } },
}

run({ scene = "CityTour", draw = true }, function()
  local eye = get("Eye")
  for _, view in ipairs(views) do
    eye.Position = vector(view[2][1], view[2][2], view[2][3])
    eye.EulerAngles = vector(view[3][1], view[3][2], view[3][3])
    frames(3)
    stats()
    frames(3)
    local s = stats()
    print(view[1], "draw calls", s.draw_calls, "triangles", s.triangles)
    shot("city/" .. view[1] .. ".png")
  end
end)
