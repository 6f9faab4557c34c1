-- What a player does with fingers, keys and the mouse, and what they see.

local failure = require "failure"

local frames_pressed = 3 -- long enough to span a physics step
local default_drag_seconds = 0.2

local fingers = {} -- the point of each finger that is down, by its number

--- The point at which a finger reaches the target, or nil and the reason why none does.
local function reach(target)
  if type(target) == "table" then return vector(target[1], target[2]) end
  local candidates = type(target) == "string" and native.find_all(target) or {}
  if #candidates == 0 then candidates = find_all(target) end
  if #candidates == 0 then candidates = native.widgets_labelled(target) end

  local reasons = {}
  for _, candidate in ipairs(candidates) do
    local outcome = exists(candidate) and native.reach(candidate) or "is gone"
    if type(outcome) == "table" then return outcome end
    reasons[#reasons + 1] = ("%s %s"):format(candidate, outcome)
  end
  return nil, #reasons > 0 and table.concat(reasons, "\n  ", 1, math.min(#reasons, 4)) or "no object has that name, and no button that label"
end

function reachable(target)
  return reach(target) ~= nil
end

--- Where a finger would touch the target, waiting up to `patience` seconds for it to come within reach.
function point_of(target, patience)
  local point, reason = reach(target)
  for _ = 1, patience and frames_in(patience) or 0 do
    if point then break end
    frames(1)
    point, reason = reach(target)
  end
  return point or failure.raise("cannot touch %s: %s", show(target), reason)
end

local function settle(count)
  if not has_quit() then frames(count) end
end

function hold(target, patience)
  local point = point_of(target, patience)
  local finger = 0
  while fingers[finger] do
    finger = finger + 1
  end
  fingers[finger] = point
  native.touch_down(finger, point)
  frames(frames_pressed)
  return finger
end

local function require_down(finger)
  return fingers[finger] or failure.raise("finger %s is not down", show(finger))
end

function drag(target, offset, seconds)
  local finger = type(target) == "number" and target or hold(target)
  local start, steps = require_down(finger), frames_in(seconds or default_drag_seconds)
  for step = 1, steps do
    fingers[finger] = start + vector(offset[1], offset[2]) * (step / steps)
    native.touch_move(finger, fingers[finger])
    frames(1)
  end
  return finger
end

function release(finger)
  for number in pairs(finger and { [finger] = require_down(finger) } or fingers) do
    native.touch_up(number)
    fingers[number] = nil
  end
  settle(frames_pressed)
end

function tap(target, patience)
  release(hold(target, patience))
end

function key_down(name)
  native.set_key(name, true)
  frames(frames_pressed)
end

function key_up(name)
  native.set_key(name, false)
  settle(frames_pressed)
end

function key(name, seconds)
  native.set_key(name, true)
  frames(seconds and frames_in(seconds) or frames_pressed)
  key_up(name)
end

function move_mouse(offset)
  native.move_mouse(offset)
  frames(1)
end

mouse_position = native.mouse_position

function turn_wheel(notches)
  native.turn_wheel(notches)
  frames(1)
end

texts = native.texts

function sees(part)
  return table.concat(texts(), "\n"):find(part, 1, true) ~= nil
end
