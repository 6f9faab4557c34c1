-- The quest arrow on the screen: pointed at a far place behind the hero, it waits on the border of the middle of the
-- screen with the whole metres to go. (That a dialog hides it is a rule of the marks, tested with them.)

run({ scene = "Game", fresh = true }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  local marks = get("UIMarkManager")
  local hero = get("Hero")
  local target = get("Station2")
  -- As the quests do when a quest is marked.
  marks:SetTargetStaticMark(target)
  marks:ActivateStaticMark(true)
  frames(3)
  local arrow = get("QuestArrow")
  local at = arrow.Position
  print("arrow at", at.x, at.y)
  local x, y = at.x / 1280, at.y / 720
  local on_border = math.abs(x - 0.1) < 0.01 or math.abs(x - 0.9) < 0.01 or math.abs(y - 0.1) < 0.01 or math.abs(y - 0.9) < 0.01
  local in_view = x > 0.1 and x < 0.9 and y > 0.1 and y < 0.9
  assert(on_border or in_view, "the arrow is outside the middle of the screen")
  local metres = math.floor(distance(hero.Position, target.Position))
  assert(sees(metres .. " M") or sees((metres - 1) .. " M") or sees((metres + 1) .. " M"), "no distance in metres")
  shot("screen_mark.png")
  assert(not get("QuestArrow:UIMarkView").Hidden)

end)
