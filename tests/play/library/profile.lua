-- The player's profile: typed values that the game keeps in the saves as JSON, under a prefixed key.

local prefix = "v1_3_"

local function type_tag(value)
  if math.type(value) == "integer" then
    return math.abs(value) < 2 ^ 31 and "System.Int32" or "System.Int64"
  end
  local tags = { number = "System.Single", boolean = "System.Boolean", string = "System.String" }
  return assert(tags[type(value)], "a table needs its type tag")
end

--- The stored value, or nil.
function profile(key)
  local text = saved(prefix .. key)
  if not text then return nil end
  local stored = from_json(text)
  if stored["$content"] ~= nil then return stored["$content"] end
  stored["$type"] = nil
  return stored
end

--- Stores a value. Write 5.0 for a float; enumerations, dates and tables need their `tag`.
function set_profile(key, value, tag)
  local json = to_json(value)
  local members = json:match("^{(.*)}$") or '"$content":' .. json
  save(prefix .. key, ('{%s,"$type":%s}'):format(members, to_json(tag or type_tag(value))))
end

--- Lets run take { profile = { Key = value, Other = { value, tag } } }.
function preparations.profile(values)
  for key, value in pairs(values) do
    set_profile(key, table.unpack(type(value) == "table" and value or { value }))
  end
end

--- The amount of the item `id` in the bought-items store (of gem-priced items with `in_gems`), or nil when it has no
--- entry.
function bought_amount(id, in_gems)
  local table = in_gems and "GemsBoughtItems" or "BoughtItems"
  for i = 0, (profile(table .. "KeysLength") or 0) - 1 do
    if profile(table .. "Keys" .. i) == id then return profile(table .. "Values" .. i) end
  end
end

--- Taps the `cell`th step (from 1) of a volume row, such as "SoundRow", of the settings open in `panel`.
function set_volume(panel, row, cell)
  local cells = get(panel):find(row .. "/Cells")
  local list = { cells:find("Cell") }
  for _, copy in ipairs(cells:find_all("Cell(Clone)")) do list[#list + 1] = copy end
  tap(point_of(list[cell]))
end
