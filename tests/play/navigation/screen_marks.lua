-- The marked quest's pointers. Far off, the small map shows an arrow on its rim, 107 m out towards the target, which
-- becomes the target's icon once the hero comes nearer. With the target behind him, the quest arrow on the screen waits
-- on the border of the middle of the screen, labelled with the whole metres to go; a dialog puts it away.

local function flat(v) return vector(v.x, 0, v.z) end
local function unit(v) return v / length(v) end
local function dot(a, b) return a.x * b.x + a.y * b.y + a.z * b.z end

--- The quest arrow's place on the screen, as shares of its width and height.
local function arrow_on_screen()
  local at = get("QuestArrow").Position
  return at.x / 1280, at.y / 720
end

run({ fresh = true, profile = { MoneyPlayerInfo = 3000 } }, function()
  enter_city()
  settle_in_city()
  local manager = quests()
  walk_until(quest_start("FirstPatrol").Position, function() return manager.ActiveQwestCount == 1 end, 40)
  close_advert()
  read_dialogs()

  -- At the first point of the patrol a dialog opens, and the arrow is put away while it is read.
  local arrow_seen = function() return active("ScreenMarks/QuestArrow") and not get("QuestArrow:UIMarkView").Hidden end
  assert(arrow_seen(), "no quest arrow")
  walk_until(function() return quest_target() end, dialog_showing, 60)
  frames(2)
  assert(not arrow_seen(), "the arrow shows over the dialog")
  shot("screen_marks_dialog.png")
  read_dialogs()
  assert(wait_for(arrow_seen, 2), "the arrow does not come back after the dialog")

  local target = quest_target()
  assert(target, "the quest marks no target")
  local hero = get("Hero")
  local mark = get("QuestTarget:MarkForMiniMap")

  -- Set-up: the hero has run off to the metro station farthest from the target, well beyond the small map's rim.
  local far
  for _, station in ipairs({ "Station1", "Station2", "Station3" }) do
    local at = get(station .. "/EnterPoint").Position
    if not far or distance(at, target) > distance(far, target) then far = at end
  end
  hero.Position = far + vector(0, 0.15, 0)
  frames(3)
  local away = flat(target - hero.Position)
  print("target at", length(away))
  assert(length(away) > 120, "the yard is not far enough from the target")
  assert(mark.ArrowShown, "no arrow on the small map's rim")
  local arrow = mark.Arrow.Position
  local out = flat(arrow - hero.Position)
  expect_near(length(out), 107, 0.5)
  assert(dot(unit(out), unit(away)) > 0.999, "the arrow does not point at the target")
  assert(not active(mark.Icon), "icon and arrow show together")
  shot("screen_marks_rim.png")

  -- Facing away from the target: a swipe on the look pad at a time until the target is behind the camera.
  local eye = get("ViewCamera")
  for _ = 1, 12 do
    if dot(eye.Forward, unit(target - eye.Position)) < -0.7 then break end
    release(drag("LookPad", { 200, 0 }, 0.2))
    frames(3)
  end
  assert(dot(eye.Forward, unit(target - eye.Position)) < -0.7, "the camera did not turn away")
  frames(2)
  local x, y = arrow_on_screen()
  print("arrow on screen", x, y)
  local on_border = math.abs(x - 0.1) < 0.005 or math.abs(x - 0.9) < 0.005
      or math.abs(y - 0.1) < 0.005 or math.abs(y - 0.9) < 0.005
  assert(on_border and x > 0.095 and x < 0.905 and y > 0.095 and y < 0.905, "the arrow is off the border")
  assert(not get("QuestArrow:UIMarkView").Hidden, "the arrow hides")
  local metres = math.floor(distance(hero.Position, target))
  local label = get("QuestArrow/Distance:Text").text
  assert(label == metres .. " M" or label == (metres + 1) .. " M", "the label reads " .. label)
  local strip = get("Adverts/Strip:Widget").ScreenArea
  local box = get("QuestArrow/Distance:Widget").ScreenArea
  assert(box[2] >= strip[2] + strip[4], "the advert strip covers the distance")
  assert(box[1] + box[3] <= 1280, "the distance runs off the screen")
  shot("screen_marks_behind.png")

  -- Nearer than the rim, the small map shows the target's icon instead of the arrow.
  hero.Position = flat(target) - unit(away) * 60 + vector(0, 0.15, 0)
  frames(3)
  print("now at", distance(hero.Position, target))
  assert(not mark.ArrowShown, "the arrow stays inside the rim")
  assert(active(mark.Icon), "no icon inside the rim")
end)
