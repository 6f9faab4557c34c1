-- Every saved key in turn spoilt three ways, by garbage, by a value of the wrong type and by an extreme value: the
-- game still reaches the city, and every other key that a clean start leaves alone is left alone.
-- `vigil-drive tests/soak/saved_keys.lua [EVERY]` tries every EVERY-th key (1: all of them).

local every = tonumber((...) or 1)

local function snapshot()
  local values = {}
  for _, key in ipairs(saved_keys()) do values[key] = saved(key) end
  return values
end

-- A played profile with something of everything: bought items, achievements, quests, settings.
local played = run({ fresh = true, seed = 1, profile = rich_profile }, function()
  enter_city()
  random_play({ seed = 1, seconds = 90, sample = 600 })
  quit()
  return snapshot()
end)

-- The keys that a clean start rewrites whatever it found.
local steady = run({ fresh = true, saves = played }, function()
  enter_city()
  local after = snapshot()
  local kept = {}
  for key, value in pairs(played) do
    if after[key] == value then kept[key] = true end
  end
  return kept
end)

local function spoilt(text)
  local content = text:match('"%$content":(.-),"%$type"')
  local extreme = content and content:match("^%-?%d") and (content:find("%.") and "1e38" or "2147483647") or
      content == "true" and '"true"' or '"' .. string.rep("Z", 20000) .. '"'
  return {
    garbage = '{"$content":' .. '\1\255 not json',
    wrong_type = '{"$content":{"a":[1,2]},"$type":"System.String"}',
    extreme = content and text:gsub('"%$content":.-,"%$type"', function() return '"$content":' .. extreme .. ',"$type"' end)
        or '{"$content":-2147483648,"$type":"System.Int32"}',
  }
end

-- A flag that the machine was measured, once unreadable, has it measured again: the settings it chose are chosen anew.
local derived = { v1_3_PerformanceDetected = { v1_3_QualityLevel = true, v1_3_FarClipPlane = true,
  v1_3_MaxCountVehicles = true, v1_3_MaxCountPedestrians = true } }

local keys = {}
for key in pairs(played) do keys[#keys + 1] = key end
table.sort(keys)
local tried = 0
for index, key in ipairs(keys) do
  if (index - 1) % every == 0 then
    local text = tostring(played[key])
    local forms = type(played[key]) == "number" and { garbage = "not a number", wrong_type = "{}", extreme = 2147483647 }
        or spoilt(text)
    for form, value in pairs(forms) do
      local saves = {}
      for k, v in pairs(played) do saves[k] = v end
      saves[key] = value
      run({ fresh = true, saves = saves }, function()
        enter_city(60)
        local after = snapshot()
        for other, was in pairs(played) do
          if other ~= key and steady[other] and not (derived[key] and derived[key][other]) then
            assert(after[other] == was, ("with %s %s, the key %s changed from %s to %s"):format(key, form, other,
              was, tostring(after[other])))
          end
        end
      end)
      tried = tried + 1
    end
  end
end
print(("%d keys, %d spoilt starts, all reached the city"):format(#keys, tried))
