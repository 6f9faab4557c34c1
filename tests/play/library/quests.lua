-- Steps for quests: following the quest by touch, and reading the quest manager.

--- The quest manager of the city.
function quests()
  return get("GameEventManager:GameEventManager")
end

--- Pushes the stick towards a point for a moment, as a player steers the hero on foot.
function step_towards(where, pulse)
  local hero, eye = get("Hero:Player"), get("ViewCamera")
  local to = where - hero.Position
  local turn = math.atan(to.x, to.z) - math.atan(eye.Forward.x, eye.Forward.z)
  release(drag("MoveStick", { math.sin(turn) * 70, math.cos(turn) * 70 }, pulse or 0.1))
  frames(4)
end

--- Walks the hero by touch until `done()` holds, steering at `where` (a point, or a function giving one).
function walk_until(where, done, seconds)
  local deadline = now() + (seconds or 60)
  while not done() do
    assert(now() < deadline, "the hero did not get there in time")
    if reachable("CloseAdvert") then
      tap("CloseAdvert")
    elseif not dialog_showing() then
      step_towards(type(where) == "function" and where() or where, 0.3)
    else
      frames(2)
    end
  end
end

function dialog_showing()
  local manager = find("DialogManager:DialogManager")
  return manager ~= nil and manager.IsShowing
end

--- Taps through every dialog on the screen, two taps a line: the first finishes typing, the second moves on.
function read_dialogs(seconds)
  local deadline = now() + (seconds or 30)
  while dialog_showing() do
    assert(now() < deadline, "a dialog would not close")
    if reachable("CloseAdvert") then
      tap("CloseAdvert")
    elseif reachable("QuestComplete/View/Card/Buttons/Ok") then
      return -- the pop-up sits above the dialog; the caller closes it
    else
      tap("DialogPanel/Shade")
    end
    frames(2)
  end
end

--- The ring where the quest `name` starts, or nil while none stands in the city.
function quest_start(name)
  for _, marker in ipairs(find_all("QwestStart")) do
    if marker.QwestName == name then return marker end
  end
end

--- The position of what the followed quest points at, or nil.
function quest_target()
  local target = quests().MarkedTarget
  return target and target.Position or nil
end

--- Closes an advert that shows within a moment, as a quest's start or end may bring one.
function close_advert(seconds)
  local deadline = now() + (seconds or 1.5)
  while now() < deadline do
    if reachable("CloseAdvert") then
      tap("CloseAdvert")
      return true
    end
    frames(1)
  end
  return false
end
