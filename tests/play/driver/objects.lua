-- Scripts find objects, and reach whatever their classes describe.

run({ scene = "DriverStage" }, function()
  expect_equal(find("Dialog/Label:Text").text, "Привет")
  expect_equal(find("Canvas/Label").Path, "Canvas/OpenButton/Label")
  assert(find("Dialog"):find("Text") == find_all("Text")[2])
  assert(find("Crate/Label") == nil)

  local crate = find("Crate")
  crate.Position = crate.Position + vector(0.1, 2, 0)
  expect_equal(crate.Position, { 0.1, 2, 0 })
  assert(crate.mesh == find("@shapes/cube"))
  crate:SetActive(false)
  assert(not active(crate) and tree():find("Crate (off)  [MeshRenderer]", 1, true))

  local _, problem = pcall(function() return crate.mess end)
  assert(problem:find("MeshRenderer:.* mesh"), problem)

  local copy = spawn(crate, { 5, 0, 0 })
  expect_near(distance(copy, { 2, 4, 0 }), 5)
  destroy(copy)
  frames(1)
  assert(not exists(copy) and not pcall(function() return copy.Name end))
end)
