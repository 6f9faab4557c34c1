-- The rope's contact test, on the developers' rope course: roped to the course's wall, the hero rises, flies, and
-- runs into the beam on his way; the flight ends there, facing it, short of the wall, with the rope gone.

run({ scene = "Development", fresh = true, development = true, profile = { MoneyPlayerInfo = 20000 } }, function()
  settle_in_development_city()
  buy_rope()

  local hero = get("Hero")
  local controller = get("Hero:AnimationController")
  local start = get("CourseStart").Position
  local beam = get("CourseBeam").Position
  hero.Position = start -- set-up: on the course's floor, facing the beam and the wall behind it
  hero.EulerAngles = get("CourseStart").EulerAngles
  wait(1)
  aim_at(get("CourseWall"), -3) -- the crosshair on the wall, over the beam
  release()
  wait(0.5)
  wait_for(function() return reachable("ShootRope") end, 3)
  tap("ShootRope")
  wait_for(function() return controller.RopeState == 2 end, 1) -- flying to the wall
  shot("hero_rope_course.png")
  wait_for(function() return not controller.IsRopeFlying end, 3)
  local stopped = hero.Position
  local ahead = get("CourseStart").Forward
  local function along(point)
    local d = point - start
    return d.x * ahead.x + d.y * ahead.y + d.z * ahead.z
  end
  assert(along(stopped) < along(beam), "the flight ends at the beam, short of the wall: " .. tostring(stopped))
  assert(stopped.y > start.y + 2, "up in the air where it met the beam")
  assert(length(hero.Forward - ahead) < 0.1, "facing the beam's steep face")
  assert(not get("Hero/Rope:Rope").RopeEnabled, "the rope is gone")
  shot("hero_rope_course_met.png")
end)
