-- The music's switch and its ten cells in the settings stay in step with the stored volume.

local function open_settings()
  clear_menu_prompts()
  tap("MainPanel/Buttons/Settings", 3)
end

local function cells()
  local row = get("SettingsPanel"):find("MusicRow/Cells")
  local list = { row:find("Cell") }
  for _, copy in ipairs(row:find_all("Cell(Clone)")) do list[#list + 1] = copy end
  return list
end

local function lit()
  local count = 0
  for _, cell in ipairs(cells()) do
    if cell.color == get("SettingsPanel"):find("MusicRow/Cells:DiscreteSlider").m_Effect.m_ColorTintData.m_ActivateColor then count = count + 1 end
  end
  return count
end

local music = "SettingsPanel/Screen/Content/Card/Rows/MusicRow/Switch"

run({ fresh = true, saves = { PrivacyPolicyAcceptedKey = 1 }, profile = { PerformanceDetected = true, PPConfirmed = true } }, function()
  open_settings()
  -- Slid from the first cell along the row to the eighth.
  local first, eighth = point_of(cells()[1]), point_of(cells()[8])
  release(drag(first, { eighth[1] - first[1], 0 }, 0.5))
  expect_near(profile("MusicVolume"), 0.8)
  expect_equal(lit(), 8)
  local player = get("BackgroundMusic:BackgroundMusic")
  expect_near(get("BackgroundMusic:AudioSource").volume, 0.8 * player.MusicVolumeFactor)
  tap(music)
  expect_equal(profile("MusicVolume"), 0)
  expect_equal(lit(), 0)
  tap(music)
  expect_equal(profile("MusicVolume"), 0.5)
  expect_equal(lit(), 5)
end)

run(function()
  open_settings()
  expect_equal(profile("MusicVolume"), 0.5)
  assert(get(music .. "/On").IsActiveSelf, "the switch is on")
  drag(point_of(cells()[3]), { -300, 0 }) -- slid left of every cell: none lit
  release()
  expect_equal(profile("MusicVolume"), 0)
  assert(not get(music .. "/On").IsActiveSelf, "the switch follows the volume off")
  tap(point_of(cells()[2]))
  assert(get(music .. "/On").IsActiveSelf, "and on again")
  expect_near(profile("MusicVolume"), 0.2)
  expect_equal(lit(), 2)
  -- The switch was moved by the volume, so it must not send its own 0.5 after the music has heard 0.2.
  local player = get("BackgroundMusic:BackgroundMusic")
  expect_near(get("BackgroundMusic:AudioSource").volume, 0.2 * player.MusicVolumeFactor)
end)
