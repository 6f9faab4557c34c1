-- Ledges by touch: the hero is run at a ledge of 0.7 or 1.2 with the stick, and Jump tapped just before it vaults onto
-- it and costs no stamina; at 2.5 it is a plain jump.

--- Steers the hero with the stick until he stands within 0.4 of `where` (flat distance).
local function walk_to_point(thumb, where)
  local deadline = now() + 10
  repeat
    assert(now() < deadline, "the hero did not reach the start")
    thumb.towards(where)
    frames(1)
    local at = get("Hero").Position
  until distance(vector(at.x, 0, at.z), vector(where.x, 0, where.z)) < 0.4
end

--- Walks to a run-up before the ledge at `x`, runs at it and taps Jump just before its face (z = 5 in the yard).
local function jump_at_the_ledge(thumb, x)
  local hero, controller = get("Hero:Player"), get("Hero:AnimationController")
  local yard = get("Yard").Position
  walk_to_point(thumb, yard + vector(x, 0, -1.5))
  local deadline = now() + 5
  repeat
    assert(now() < deadline, "the hero did not run up to the ledge")
    thumb.towards(yard + vector(x, 0, 10))
    frames(1)
  until get("Hero").Position.z - yard.z > 3.7
  local stamina = hero.Stamina
  tap("Jump")
  thumb.towards(nil)
  wait_for(function() return controller.CurAnimState == "Obstacle" or controller.CurAnimState == "Jump" end, 1)
  local state = controller.CurAnimState
  wait_for(function() return controller.CurAnimState ~= "Obstacle" and controller.CurAnimState ~= "Jump" and controller.AnimOnGround end, 3)
  -- Landed, with the stick let go, he stands where he landed: the vault's own motion does not carry him on.
  local landed, spent = get("Hero").Position, stamina - hero.Stamina
  wait(0.8)
  local now_at = get("Hero").Position
  local slid = distance(vector(now_at.x, 0, now_at.z), vector(landed.x, 0, landed.z))
  assert(slid < 0.05, "the hero stands still after a " .. state .. ", not sliding " .. slid)
  return state, landed.y - yard.y, spent
end

run({ scene = "HeroYard", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  get("Hero").Position = get("Yard").Position + vector(-3, 0, -3) -- brought to the yard (set-up)
  wait(0.6)
  local thumb = thumb_on_stick()
  local cases = { { -6, 0.7 }, { 0, 1.2 } }
  for _, case in ipairs(cases) do
    local state, height, spent = jump_at_the_ledge(thumb, case[1])
    expect_equal(state, "Obstacle")
    expect_near(height, case[2], 0.15)
    expect_near(spent, 0, 0.01)
  end
  shot("hero_on_the_ledge.png")
  local state, _, spent = jump_at_the_ledge(thumb, 6)
  expect_equal(state, "Jump")
  expect_near(spent, 5, 0.01)
  thumb.release()
end)
