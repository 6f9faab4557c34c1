-- Runs a play script: loads the script language, then the shared library, then the script itself.

local setting = ...
package.path = setting.prelude .. "/?.lua"
package.loaded.setting = setting

setting.verbose = setting.command_line[1] == "--verbose"
local script_index = setting.verbose and 2 or 1
setting.script = setting.command_line[script_index]
if not setting.script then
  io.stderr:write("usage: vigil-drive [--verbose] SCRIPT.lua [ARGUMENT...]\n")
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
