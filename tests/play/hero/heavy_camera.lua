-- The titan's camera beside a house, its view turned round him by the look pad: under the porch roof it keeps over
-- his shoulder, never in his head, even with his back to the wall; down the open pavement it stands well back.

--- Turns the view right round the titan in eight swipes, and returns the camera's nearest and farthest distance from
--- his head on the way, each taken once the view has settled.
local function look_round(titan)
  local nearest, farthest = math.huge, 0
  for turn = 1, 8 do
    release(drag("LookPad", { 160, 0 }, 0.3))
    wait(1.2)
    local room = distance(get("ViewCamera"), titan:find("head"))
    nearest, farthest = math.min(nearest, room), math.max(farthest, room)
    if turn == 4 then shot("heavy_camera_porch.png") end
  end
  return nearest, farthest
end

run({ scene = "Game", fresh = true, date = "2030-06-15T12:00:00+00:00",
      profile = { MoneyPlayerInfo = 20000, GemsPlayerInfo = 40, LvLPlayerInfo = 3 } }, function()
  settle_in_city()
  local hero = get("Hero")
  hero.Position = vector(-148.5, 0.15, 20) -- set-up: under a porch roof, beside the house front
  hero.EulerAngles = vector(0, 0, 0)
  wait(0.5)
  open_shop()
  become_titan()
  local titan = get("HeroHeavy(Clone)")
  wait(1)
  local nearest = look_round(titan)
  print(string.format("under the porch the camera keeps %.2f from the titan's head at the nearest", nearest))
  assert(nearest > 0.6, "the camera keeps out of the titan's head, " .. nearest)

  titan.Position = vector(-149, 0.15, 6) -- set-up: the open pavement, the house front beside him
  wait(1)
  local _, farthest = look_round(titan)
  print(string.format("on the open pavement the camera stands up to %.2f back", farthest))
  assert(farthest > 8, "the camera stands well back with the pavement open behind him, " .. farthest)
end)
