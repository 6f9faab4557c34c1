-- The heavy form drives a saloon: seated, he takes the size of the car's own driver, so his head stays under the roof
-- where the hero's is; out again, he stands at his full height.

run({ scene = "Game", fresh = true }, function()
  settle_in_city()
  local car = park_beside_hero({ template = "saloon", at = vector(-150, 0, 10), hero = vector(3, 0.15, -3),
    vehicle = vector(6, 0.1, -5), rotation = { 0, 0.7071, 0, 0.7071 } })

  --- Gets into the car by touch and back out; returns the head's height above the car while seated, and standing.
  local function drive(form, label)
    local head = get(form):find("hips"):find("head")
    local interactions = get("PlayerInteractionsManager")
    tap("GetInButton", 6)
    wait_for(function() return interactions.sitInVehicle end, 10)
    wait(1)
    local seated = head.Position.y - car.Position.y
    shot(label .. "_seated.png")
    tap("GetOutButton", 6)
    wait_for(function() return not interactions.inVehicle end, 3)
    wait(2)
    return seated, head.Position.y - get(form).Position.y
  end

  local heroSeated, heroStanding = drive("Hero", "hero")
  get("PlayerManager"):SwitchPlayer("@templates/hero/hero_heavy")
  wait(1)
  local heavySeated, heavyStanding = drive("HeroHeavy(Clone)", "hero_heavy")
  expect_near(heavySeated, heroSeated, 0.08)
  assert(heavyStanding > heroStanding * 1.3, "the heavy form stands tall again, " .. heavyStanding)
end)
