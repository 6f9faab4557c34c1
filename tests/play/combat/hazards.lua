-- The docks' three standing dangers hurt whoever walks into them, and stop hurting once he walks out: the burning gas
-- main on the quay (a capsule), the live substation (a box) and the chemical spill (a sphere), which stay alight
-- however long the hero stays away.

local hazards = {
  { area = "Gas Main Quay", from = vector(372, 0.3, -38), shot = "hazard_gas_main.png" },
  { area = "Substation Docks", from = vector(258, 0.3, -88), shot = "hazard_substation.png" },
  { area = "Chemical Spill Docks", from = vector(250, 0.3, -30), shot = "hazard_spill.png" },
}

run({ fresh = true }, function()
  enter_city()
  local interactions = get("PlayerInteractionsManager")
  local hero = get("Hero:Player")
  for _, hazard in ipairs(hazards) do
    local area = get(hazard.area .. ":DamageOverTimeArea")
    interactions:TeleportPlayerToPosition(hazard.from)
    wait_for(function() return reachable("MoveStick") end)
    -- It wakes with its sector as the hero arrives.
    assert(wait_for(function() return area.IsActive end, 5), hazard.area .. " burns")
    local before = hero.HealthCurrent
    send_people_away(hazard.from) -- the docks' gangsters pick fights: only the hazard is to hurt him

    local centre = get(hazard.area).Position
    walk_until(centre, function() return hero.HealthCurrent < before - 1 end, 20)
    shot(hazard.shot)
    send_people_away(hazard.from)
    walk_until(hazard.from + vector(0, 0, -6), function() return distance(hero, centre) > 9 end, 20)
    wait(0.6)
    expect_equal(area.AffectedHitEntitiesCount, 0)
    local after = hero.HealthCurrent
    assert(after > 0, "the hero walked out alive")
    wait(2)
    assert(hero.HealthCurrent >= after, "out of it, nothing burns him")
  end
end)
