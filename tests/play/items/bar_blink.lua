-- The health bar's flashes from the developers' panel: each button blinks the bar once in its colour, over the fill,
-- and the flash fades away again.

run({ scene = "Development", fresh = true, development = true }, function()
  settle_in_development_city()
  local blink = get("HealthBar/Track/Fill/Blink:Animator")
  local image = get("HealthBar/Track/Fill/Blink:Image")
  for _, case in ipairs({ { button = "DevBlinkRed", colour = { 1, 0, 0 }, shot = "bar-blink-red.png" },
                          { button = "DevBlinkGreen", colour = { 0, 1, 0 }, shot = "bar-blink-green.png" } }) do
    expect_equal(blink.State, "Still")
    expect_equal(image.alpha, 0)
    tap("DevButton", 5)
    tap(case.button, 2)
    wait_for(function() return blink.State == "Flash" end, 1)
    wait_for(function() return image.alpha > 0.5 end, 0.5)
    local colour = image.color
    expect_equal({ colour[1], colour[2], colour[3] }, case.colour)
    shot(case.shot)
    wait_for(function() return blink.State == "Still" end, 1.5)
    expect_equal(image.alpha, 0)
  end
end)
