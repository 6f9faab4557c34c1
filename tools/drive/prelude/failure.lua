-- Errors, told in terms of the script's own lines.

local setting = require "setting"

local failure = {}

function failure.raise(format, ...)
  error(format:format(...), 0)
end

local function source_line(file, wanted)
  local number = 0
  for line in io.lines(file) do
    number = number + 1
    if number == wanted then return line:match("^%s*(.*)") end
  end
  return ""
end

--- "file:line: its text" for the line of a function that `debug.getinfo` describes; nil inside the prelude.
function failure.place(info, line)
  local file = info.source:match("^@(.*)")
  if not file or file:find(setting.prelude, 1, true) then return nil end
  return ("%s:%d: %s"):format(file, line, source_line(file, line))
end

--- A handler for xpcall. Returns { text = the message and the lines that led to it }.
function failure.explain(problem)
  if type(problem) == "table" and problem.text then return problem end
  local lines = { tostring(problem) }
  for level = 2, 40 do
    local info = debug.getinfo(level, "Sl")
    if not info then break end
    local place = failure.place(info, info.currentline)
    lines[#lines + 1] = place and "  at " .. place
  end
  return { text = table.concat(lines, "\n") }
end

return failure
