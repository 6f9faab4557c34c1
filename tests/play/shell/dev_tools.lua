-- The developers' tools window in the development city, by touch: the pose is copied onto its twin and a rig onto its
-- double; crates are placed and cleared; and the hero's body and the robot's change of form are switched.

run({ scene = "Development", fresh = true, development = true, draw = false }, function()
  wait_for(function() return reachable("PauseButton") end, 15)
  settle_in_city()
  tap("ToolsButton")
  wait_for(function() return reachable("DevCopyPose") end, 2)
  tap("DevCopyPose")
  wait(0.1)
  local copied = get("PoseTweaker/PoseCopy/Arm").LocalPosition
  assert(math.abs(copied.y - 1.5) < 1e-3, "the copy's arm is raised like the source's: " .. copied.y)

  tap("DevCopyRig")
  wait(0.1)
  local model, double = get("Rigs/Model/Shoulder"), get("Rigs/Double/Shoulder")
  expect_near(distance(model.Position, double.Position - get("Rigs/Double").Position + get("Rigs/Model").Position), 0, 0.001)
  expect_near(get("Rigs/Double/Shoulder/Elbow").LocalScale.x, 1.2)

  tap("DevPlaceCrates")
  wait(0.1)
  assert(get("CrateYard:PrefabsSetuper").CreatedCount == 3, "a crate on each spot")
  assert(#get("SpotA").Children == 1)
  tap("DevClearAllCrates")
  wait(0.1)
  assert(#get("SpotA").Children == 0, "the spots are empty again")

  -- The authoring tools' model switches, run on the hero: a plain body for the suit, then as the robot a red change
  -- of form in place of the teal one.
  tap("DevPlainClothes")
  wait(0.5)
  assert(get("Hero:AnimationController").CharacterModel.Name == "civilian_student(Clone)", "the hero wears plain clothes")
  assert(not get("Hero/Model").IsActiveSelf, "the suit is put away")
  tap("ToolsButton")
  tap("DevRobotForm")
  wait_for(function() return get("PlayerManager").Player.Object.Name ~= "Hero" end, 3)
  local robot = get("PlayerManager").Player.Object
  tap("ToolsButton")
  tap("DevRedTransformation")
  wait(0.1)
  local transformation = robot:find("Transformer").transformationModel
  assert(transformation.Name == "red_robot_transformation(Clone)" and not transformation.IsActiveSelf,
         "the red change of form waits, hidden, for the next transformation")
  tap("ToolsButton")
  tap("DevDefaultForm")
end)
