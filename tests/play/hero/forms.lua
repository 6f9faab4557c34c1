-- The hero changes into the heavy form where it stands and back: each form walks on its own body, and the default one
-- comes back at the place of the other. The big form has a camera of its own, further back and higher up.

run({ scene = "HeroYard", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local manager = get("PlayerManager")
  local hero = get("Hero")
  hero.Position = get("Yard").Position + vector(-20, 0, -30)
  wait(0.5)
  manager:SwitchPlayer("@templates/hero/hero_heavy")
  wait(0.5)
  assert(not hero.IsActive, "the default form waits, inactive")
  local heavy = get("HeroHeavy(Clone)")
  expect_near(heavy.Position, get("Yard").Position + vector(-20, 0, -30), 0.1)
  expect_equal(get("CameraManager").CameraTarget, heavy)
  local stick = hold("MoveStick")
  drag(stick, { 0, 70 })
  wait(1.5)
  release(stick)
  local walked = distance(heavy.Position, get("Yard").Position + vector(-20, 0, -30))
  assert(walked > 1 and walked < 4, "the heavy form walks by default, not " .. walked)
  shot("hero_heavy.png")
  local cameras = get("CameraManager")
  expect_equal(cameras.currMode.Object.Name, "ThirdPerson")
  local function view_from(form) -- how far back and how high the camera stands
    local eye = get("ViewCamera").Position
    return distance(vector(eye.x, 0, eye.z), vector(form.Position.x, 0, form.Position.z)), eye.y - form.Position.y
  end
  local heavy_back, heavy_up = view_from(heavy)
  local at = heavy.Position
  manager:ResetPlayer()
  wait(0.5)
  assert(hero.IsActive and not exists(heavy), "back in the suit")
  expect_near(hero.Position, at, 0.2)
  expect_equal(get("CameraManager").CameraTarget, hero)
  expect_equal(cameras.currMode.Object.Name, "ThirdPersonBig")
  wait(2)
  local back, up = view_from(hero)
  print(string.format("camera %.1f back, %.1f up; for the heavy form %.1f back, %.1f up", back, up, heavy_back, heavy_up))
  assert(heavy_back > back * 1.3 and heavy_up > up + 0.5, "the heavy form's camera stands further back and higher")
  tap("Jump")
  wait_for(function() return get("Hero:AnimationController").CurAnimState == "Jump" end, 1)
end)
