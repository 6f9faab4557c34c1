-- Scripts touch only what a player could, and are told why when they cannot.

local function expect_refusal(target, reason)
  local touched, problem = pcall(tap, target)
  assert(not touched and problem:find(reason, 1, true), problem)
end

for _, target in ipairs { "OpenButton", "Canvas/OpenButton", "Button", "OPEN" } do
  run({ scene = "DriverStage" }, function()
    expect_equal(texts(), { "Open" })
    expect_refusal("Dialog", "is hidden")
    expect_refusal("Nonsense", "no object has that name")

    tap(target)
    assert(sees("Привет"))
    expect_refusal(target, "is covered by Canvas/Dialog")
  end)
end

-- A finger that slides off a button does not click it, whatever another finger does meanwhile.
run({ scene = "DriverStage", size = { 1920, 1080 } }, function()
  local resting = hold { 900, 100 }
  local sliding = drag("OpenButton", { 600, -300 })
  assert(resting ~= sliding)
  release()
  assert(not active("Dialog"))

  shot("driver-stage.png")
  assert(stats().triangles >= 12)
end)
