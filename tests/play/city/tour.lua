-- The city seen from each district's streets, from a roof and from the air, each view within the budget of a frame.

local views = {
  { "old_town", { -150, 1.7, 10 }, { 2, 80, 0 } },
  { "downtown", { 4, 1.7, -60 }, { -4, 10, 0 } },
  { "houses", { -292, 1.7, 305 }, { 3, 95, 0 } },
  { "docks", { 352, 1.7, -290 }, { 0, 15, 0 } },
  { "park", { -30, 1.7, -205 }, { 4, 60, 0 } },
  { "beach", { -60, 1.8, -313 }, { 6, 215, 0 } },
  { "army", { 156, 1.7, 296 }, { 4, -38, 0 } },
  { "roof", { -150, 30, 22 }, { 12, 70, 0 } },
  { "roof_down", { -150, 34, 22 }, { 35, 250, 0 } }, -- the shadows that roof tanks and units cast
  { "air_100", { -120, 100, -260 }, { 25, 40, 0 } },
  { "air_100_sunward", { 250, 100, 180 }, { 26, 228, 0 } }, -- the towers' long shadows, beyond the fine ones
}

run({ scene = "CityTour", draw = true }, function()
  local eye = get("Eye")
  for _, view in ipairs(views) do
    local name, at, angles = view[1], view[2], view[3]
    eye.Position = vector(at[1], at[2], at[3])
    eye.EulerAngles = vector(angles[1], angles[2], angles[3])
    frames(2)
    stats()
    frames(2)
    local seen = stats()
    print(name, "draw calls", seen.draw_calls, "triangles", seen.triangles)
    assert(seen.draw_calls <= 250, name .. " draws " .. seen.draw_calls .. " times")
    assert(seen.triangles <= 120000, name .. " shows " .. seen.triangles .. " triangles")
    shot("city/" .. name .. ".png")
  end
end)
