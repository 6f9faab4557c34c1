-- Finding and making objects, and the members of their handles.

local failure = require "failure"

local Handle = native.Handle
local default_tree_depth = 3

local function is_handle(value)
  return getmetatable(value) == Handle
end

function find_all(query, within)
  if is_handle(query) then return { query } end
  if type(query) ~= "string" then failure.raise("expected a query or a handle, found %s", show(query)) end
  local components = native.is_class(query) and native.find_all(":" .. query, within) or {}
  return #components > 0 and components or native.find_all(query, within)
end

function find(query, within)
  if type(query) == "string" and query:sub(1, 1) == "@" then return native.asset(query:sub(2)) end
  return find_all(query, within)[1]
end

--- Like find, but failing when there is nothing.
function get(query, within)
  return find(query, within) or failure.raise("there is no object or component %s", show(query))
end

function exists(handle)
  return handle ~= nil and native.exists(handle)
end

function active(query)
  local found = query and find(query)
  return exists(found) and native.is_active(found)
end

--- How many active matches there are.
function count(query)
  local total = 0
  for _, found in ipairs(find_all(query)) do
    total = total + (native.is_active(found) and 1 or 0)
  end
  return total
end

function spawn(template, position, rotation)
  if type(template) == "table" then
    template.position = position or template.position
    template.rotation = rotation or template.rotation
  elseif type(template) == "string" then
    template = template:gsub("^@", "")
  end
  return native.spawn(template, position, rotation)
end

function destroy(query)
  native.destroy(get(query))
end

function tree(query, depth)
  return native.tree(query and get(query), depth or default_tree_depth)
end

--- All fields and properties as a table. One that cannot be read just now holds the reason.
function members(query)
  local handle, values = get(query), {}
  for _, name in ipairs(native.value_names(handle)) do
    values[name] = select(2, pcall(native.get, handle, name))
  end
  return values
end

scene = native.scene
is_loaded = native.is_loaded

function load_scene(name)
  native.load_scene(name)
  frames(2)
  expect_equal(scene(), name)
end

local searches = { find = find, find_all = find_all, get = get }

function Handle.__index(handle, name)
  local search = searches[name]
  if search then
    return function(_, query) return search(query, handle) end
  end
  if not native.is_method(handle, name) then return native.get(handle, name) end
  return function(receiver, ...)
    if receiver ~= handle then failure.raise("call a method with a colon: thing:%s(...)", name) end
    return native.call(handle, name, ...)
  end
end

Handle.__newindex = native.set

function Handle.__tostring(handle)
  return "<" .. (exists(handle) and native.log_name(handle) or "destroyed") .. ">"
end
