-- The hero's yard: the scene "HeroYard", with its roofs and ledges far from the city.

--- Waits out the notice on arrival; returns the hero's player and his animation controller.
function ready_in_yard()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  wait(0.5)
  return get("Hero:Player"), get("Hero:AnimationController")
end

--- Puts the hero at a place of the yard (set-up) and lets him land there.
function place_in_yard(x, y, z)
  get("Hero").Position = get("Yard").Position + vector(x, y, z)
  wait(0.5)
end
