-- Runs a play script: loads the script language, then the shared library, then the script itself.

local setting = ...
package.path = setting.prelude .. "/?.lua"
package.loaded.setting = setting

-- The flags before the script: --verbose, and --seed N for the launches that name no seed of their own.
local script_index = 1
while true do
  local flag = setting.command_line[script_index]
  if flag == "--verbose" then
    setting.verbose, script_index = true, script_index + 1
  elseif flag == "--seed" and math.tointeger(tonumber(setting.command_line[script_index + 1])) then
    setting.seed, script_index = math.tointeger(tonumber(setting.command_line[script_index + 1])), script_index + 2
  else
    break
  end
end
setting.script = setting.command_line[script_index]
if not setting.script or setting.script:sub(1, 2) == "--" then
  io.stderr:write("usage: vigil-drive [--verbose] [--seed N] SCRIPT.lua [ARGUMENT...]\n")
  return false
end

local failure = require "failure"
for _, subject in ipairs { "values", "journal", "launch", "objects", "controls" } do
  require(subject)
end

setmetatable(_G, { __index = function(_, name) failure.raise("there is no variable or function '%s'", name) end })

local passed, report = xpcall(function()
  for _, file in ipairs(setting.library) do
    dofile(file)
  end
  local script, problem = loadfile(setting.script)
  if not script then error(problem, 0) end
  script(table.unpack(setting.command_line, script_index + 1))
end, failure.explain)

if not passed then
  io.stderr:write("FAILED: ", report.text, "\n")
end
return passed
