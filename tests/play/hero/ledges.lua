-- Ledges by touch: Jump facing a ledge of 0.7 or 1.2 vaults onto it and costs no stamina; at 2.5 it is a plain jump.

local function place(x, z)
  local hero = get("Hero")
  hero.Position = get("Yard").Position + vector(x, 0, z)
  hero.EulerAngles = vector(0, 0, 0) -- facing the ledges
  wait(0.6)
end

local function jump_at_the_ledge(x)
  local hero, controller = get("Hero:Player"), get("Hero:AnimationController")
  place(x, 3.8)
  local stamina = hero.Stamina
  tap("Jump")
  local vaulted = wait_for(function() return controller.CurAnimState == "Obstacle" or controller.CurAnimState == "Jump" end, 1)
  local state = controller.CurAnimState
  wait_for(function() return controller.CurAnimState ~= "Obstacle" and controller.CurAnimState ~= "Jump" and controller.AnimOnGround end, 3)
  return state, get("Hero").Position.y - get("Yard").Position.y, stamina - hero.Stamina
end

run({ scene = "HeroYard", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") end, 10)
  local cases = { { -6, 0.7 }, { 0, 1.2 } }
  for _, case in ipairs(cases) do
    local state, height, spent = jump_at_the_ledge(case[1])
    expect_equal(state, "Obstacle")
    expect_near(height, case[2], 0.15)
    expect_near(spent, 0, 0.01)
  end
  shot("hero_on_the_ledge.png")
  local state, _, spent = jump_at_the_ledge(6)
  expect_equal(state, "Jump")
  expect_near(spent, 5, 0.01)
end)
