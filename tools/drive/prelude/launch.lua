-- Launches, the simulated clock, saves and pictures.

local failure = require "failure"
local journal = require "journal"
local setting = require "setting"

local frames_per_second = 60
local default_patience = 10 -- seconds

local defaults = {
  seed = setting.seed or 1,
  language = "en",
  memory = 4096,
  work_ms = 1,
  size = { 1280, 720 },
  online = true,
  draw = false,
  development = false,
}
local without_default = { date = true, scene = true, version = true, fresh = true }

-- What one launch hands on to the next.
local last = { date = "2025-06-02T12:00:00+00:00" }
local installation = 1

-- The state of the launch that this process is, if it is one.
local launched = false
local quit_already = false
local in_background = false
local frame_count = 0
local seconds_away = 0

--- The options of `run` that prepare the saves before the first scene loads. The library adds its own.
preparations = {}

function preparations.saves(entries)
  for key, value in pairs(entries) do
    save(key, value)
  end
end

local function device_options(options)
  local device = { date = last.date }
  for name, value in pairs(defaults) do
    device[name] = value
  end
  for name, value in pairs(options) do
    if defaults[name] ~= nil or without_default[name] then
      device[name] = value
    elseif not preparations[name] then
      failure.raise("run has no option '%s'", name)
    end
  end
  return device
end

local function finish(result)
  journal.check()
  native.report_and_exit { result = result, date = native.date() }
end

local function play(options, device, body)
  launched = true
  native.set_up_device(device, setting.scratch .. "/" .. installation)
  math.randomseed(device.seed)
  for name, prepare in pairs(preparations) do
    if options[name] ~= nil then prepare(options[name]) end
  end
  native.begin(device.scene)
  frames(1)
  local result = body(last.result)
  quit()
  finish(result)
end

--- Adds what the player would have seen to the report of a failure.
local function with_circumstances(text)
  journal.read()
  if quit_already or scene() == "" then return text end
  local name = setting.script:match("([^/]*)%.lua$") or "script"
  return ("%s\n  after %.2f s in the scene %s, showing %s\n  picture: %s"):format(
    text, now(), scene(), show(texts()), shot(name .. "-failure.png"))
end

function run(options, body)
  if not body then options, body = {}, options end
  if launched then failure.raise("run cannot be called inside another run") end
  local device = device_options(options)
  if options.fresh then installation = installation + 1 end

  local report = native.fork()
  if not report then
    local _, problem = xpcall(play, failure.explain, options, device, body)
    local explained, text = pcall(with_circumstances, problem.text)
    native.report_and_exit { text = explained and text or problem.text }
  end
  if report.text then error(report) end
  last = report
  return report.result
end

--- Raises an error unless the game can run frames.
local function require_game()
  if not launched then failure.raise("the game only runs inside run(function() ... end)") end
  if quit_already then failure.raise("the game has quit") end
end

function kill(result)
  require_game()
  finish(result)
end

function quit()
  if quit_already then return end
  require_game()
  quit_already = true
  native.quit()
end

function has_quit() return quit_already end
function went_to_background() return in_background end

--- Runs frames, and stops early if the game quits.
function frames(count)
  require_game()
  for _ = 1, count do
    frame_count = frame_count + 1
    local request = native.run_frame()
    journal.read()
    in_background = in_background or request == "Background"
    if request == "Quit" then return quit() end
  end
end

--- The frames that cover a time: at least one.
function frames_in(seconds)
  return math.max(1, math.floor(seconds * frames_per_second + 0.5))
end

function wait(seconds)
  if type(seconds) ~= "number" then failure.raise("wait takes seconds, not %s", show(seconds)) end
  frames(frames_in(seconds))
end

function wait_for(condition, seconds)
  seconds = seconds or default_patience
  local result = condition()
  for _ = 1, frames_in(seconds) do
    if result then break end
    frames(1)
    result = condition()
  end
  if result then return result end
  local info = debug.getinfo(condition, "S")
  failure.raise("waited %g s in vain for %s", seconds, failure.place(info, info.linedefined) or "it")
end

function suspend(seconds)
  require_game()
  native.suspend(seconds)
  seconds_away = seconds_away + seconds
  frames(1)
end

function now()
  return frame_count / frames_per_second + seconds_away
end

function shot(name)
  require_game()
  local file = name:sub(1, 1) == "/" and name or setting.shots .. "/" .. name
  native.screenshot(file)
  return file
end

function saved(key)
  if not launched then failure.raise("saves can only be read inside run(function() ... end)") end
  return native.saved(key)
end

function save(key, value)
  require_game()
  native.save(key, value)
end

saved_keys = native.saved_keys
game_time = native.game_time
time_scale = native.time_scale
date = native.date
set_date = native.set_date
set_online = native.set_online
serve_web = native.serve_web
web_answer = native.web_answer
web_requests = native.web_requests
stats = native.stats
