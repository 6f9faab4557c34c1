-- Inside a tank or a mech the hero is hidden; a teleport from inside brings him out visible, on foot, on his own
-- controls, wherever he is sent.

local yard = vector(-150, 0, 10) -- the street where play begins

local places = {
  { template = "tank", at = yard, hero = vector(-2, 0.15, -8), vehicle = vector(2, 0.3, -8) },
  { template = "bigfoot", at = yard, hero = vector(-2, 0.15, -10), vehicle = vector(2, 0.1, -10), rotation = { 0, 0.3827, 0, 0.9239 } },
}

for _, place in ipairs(places) do
  local kind = place.template
  run({ scene = "Game", fresh = true }, function()
    settle_in_city()
    park_beside_hero(place)
    local hero = get("Hero")
    local model = get("Hero:Player").rootModel -- by its handle: a search by name may find another "Model" below
    local interactions = climb_in()
    wait(0.5)
    assert(not model.IsActive, "the hero hides inside the " .. kind)
    local away = yard + vector(0, 0.3, 12)
    interactions:TeleportPlayerToPosition(away)
    wait_for(function() return not interactions.inVehicle end, 2)
    wait(1)
    assert(distance(hero.Position, away) < 1.5, "sent away from the " .. kind)
    assert(hero.Parent == nil, "on his own, not in the " .. kind)
    assert(model.IsActive, "and visible")
    assert(active("MoveStick"), "with his own controls")
    local from = hero.Position
    local stick = hold("MoveStick")
    drag(stick, { 0, 70 })
    wait(1)
    release(stick)
    assert(distance(hero.Position, from) > 1, "and walks off")
  end)
end
