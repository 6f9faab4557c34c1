-- Vectors, printing and comparing.

local failure = require "failure"

-- Lua's own order of keys differs from run to run, which would make runs differ too.
function pairs(collection)
  local keys = {}
  for key in next, collection do
    keys[#keys + 1] = key
  end
  table.sort(keys, function(a, b)
    if type(a) ~= type(b) then return type(a) < type(b) end
    if type(a) == "number" then return a < b end
    return tostring(a) < tostring(b)
  end)
  local index = 0
  return function()
    index = index + 1
    return keys[index], collection[keys[index]]
  end
end

local Vector = native.Vector
local component_index = { x = 1, y = 2, z = 3, w = 4 }

function vector(...)
  return setmetatable({ ... }, Vector)
end

local function by_component(operation)
  local function component(operand, index) return type(operand) == "number" and operand or operand[index] end
  return function(a, b)
    local result = vector()
    for index = 1, #(type(a) == "number" and b or a) do
      result[index] = operation(component(a, index), component(b, index))
    end
    return result
  end
end

Vector.__add = by_component(function(a, b) return a + b end)
Vector.__sub = by_component(function(a, b) return a - b end)
Vector.__mul = by_component(function(a, b) return a * b end)
Vector.__div = by_component(function(a, b) return a / b end)
function Vector.__unm(v) return v * -1 end
function Vector.__index(v, name) return rawget(v, component_index[name] or name) end
function Vector.__newindex(v, name, value) rawset(v, component_index[name] or name, value) end

function Vector.__tostring(v)
  local parts = {}
  for index, number in ipairs(v) do
    parts[index] = ("%.7g"):format(number)
  end
  return "(" .. table.concat(parts, ", ") .. ")"
end

function length(v)
  local sum = 0
  for _, number in ipairs(v) do
    sum = sum + number * number
  end
  return math.sqrt(sum)
end

--- Between points or objects.
function distance(a, b)
  local function point(place) return type(place) == "userdata" and place.Position or place end
  return length(Vector.__sub(point(a), point(b)))
end

local deepest_shown = 8

local function show_at(value, depth)
  if type(value) == "string" then return '"' .. value .. '"' end
  if type(value) ~= "table" or getmetatable(value) == Vector then return tostring(value) end
  if depth > deepest_shown then return "{...}" end
  local parts = {}
  for key, member in pairs(value) do
    local label = key == #parts + 1 and "" or tostring(key) .. " = "
    parts[#parts + 1] = label .. show_at(member, depth + 1)
  end
  return "{" .. table.concat(parts, ", ") .. "}"
end

--- Any value as text.
function show(value)
  return show_at(value, 0)
end

function print(...)
  local parts = table.pack(...)
  for index = 1, parts.n do
    parts[index] = type(parts[index]) == "string" and parts[index] or show(parts[index])
  end
  io.write(table.concat(parts, " "), "\n")
end

local function equal(a, b)
  if type(a) ~= "table" or type(b) ~= "table" then return a == b end
  for key, member in next, a do
    if not equal(member, b[key]) then return false end
  end
  for key in next, b do
    if a[key] == nil then return false end
  end
  return true
end

Vector.__eq = equal

function expect_equal(actual, expected)
  if not equal(actual, expected) then failure.raise("expected %s, found %s", show(expected), show(actual)) end
end

--- For numbers and points.
function expect_near(actual, expected, tolerance)
  tolerance = tolerance or 0.001
  local gap = type(actual) == "number" and math.abs(actual - expected) or distance(actual, expected)
  if not (gap <= tolerance) then
    failure.raise("expected %s within %g, found %s", show(expected), tolerance, show(actual))
  end
end

from_json = native.from_json
to_json = native.to_json
