-- The game's log, and which of its errors the script expects.

local failure = require "failure"
local setting = require "setting"

local journal = {}

local lines = {}
local errors = {} -- each different one, in order
local already_seen = {}
local expected = {}

local function contains(text, part)
  return text:find(part, 1, true) ~= nil
end

local function is_expected(text)
  for _, part in ipairs(expected) do
    if contains(text, part) then return true end
  end
  return false
end

--- Takes in what the game has logged. Warnings and errors are printed, each different one once.
function journal.read()
  for _, line in ipairs(native.take_log()) do
    lines[#lines + 1] = line.text
    local is_news = line.level ~= "Info" and not already_seen[line.text]
    if is_news then
      already_seen[line.text] = true
      errors[#errors + 1] = line.level == "Error" and line.text or nil
    end
    if setting.verbose or is_news and not is_expected(line.text) then
      io.stderr:write(("[%.2f] %s: %s\n"):format(now(), line.level:lower(), line.text))
    end
  end
end

--- Fails for an error that was not expected, and for an expected one that never came.
function journal.check()
  journal.read()
  for _, text in ipairs(errors) do
    if not is_expected(text) then failure.raise("the game logged an error: %s", text) end
  end
  for _, part in ipairs(expected) do
    if not contains(table.concat(errors, "\n"), part) then failure.raise('no error with "%s" was logged', part) end
  end
end

function expect_error(part)
  expected[#expected + 1] = part
end

function log()
  journal.read()
  return table.move(lines, 1, #lines, 1, {})
end

function logged(part)
  return contains(table.concat(log(), "\n"), part)
end

return journal
