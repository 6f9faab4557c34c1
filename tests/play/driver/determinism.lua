-- One seed gives one run, to the last bit, even where the smallest difference would grow: in a tumbling heap.

local function play()
  spawn { name = "Ground", position = { 0, -1, 0 }, BoxCollider = { size = { 60, 1, 60 } } }
  local crates = {}
  for index = 1, 30 do
    crates[index] = spawn({ name = "Crate", BoxCollider = { size = 1 }, RigidBody = { mass = 5 } },
      { math.random(), 1.8 * index, math.random() }, { math.random(360), math.random(360), 0 })
  end
  wait(2)
  tap("OpenButton")
  wait(3)

  local state = { game_time(), date(), texts(), log() }
  for _, crate in ipairs(crates) do
    assert(crate.Position.y < 10, "the heap has not fallen")
    state[#state + 1] = { crate.Position, crate.EulerAngles }
  end
  return state
end

local function state_after(seed, draw)
  return run({ scene = "DriverStage", fresh = true, date = "2025-01-01", size = { 320, 180 }, seed = seed, draw = draw }, play)
end

local first = state_after(7, false)
expect_equal(state_after(7, false), first)
expect_equal(state_after(7, true), first)
assert(show(state_after(8, false)) ~= show(first), "the seed changes nothing")
