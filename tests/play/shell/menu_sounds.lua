-- Back in the menu from the city's pause panel, which muted the game's own sounds, the menu's clicks are heard: they
-- follow the plain sound volume.

run({ fresh = true }, function()
  enter_city()
  tap("PauseButton")
  wait_for(function() return reachable("ExitToMenu") end, 3)
  tap("ExitToMenu")
  tap("Yes", 2)
  wait_for(function() return scene() == "Menu" end, 10)
  clear_menu_prompts()
  wait_for(function() return reachable("Settings") end, 5)
  expect_equal(time_scale(), 1)

  local click = get("Canvas/Menu:AudioSource")
  assert(click.volume > 0.5, "the menu's click is not muted: " .. click.volume)
  tap("Settings")
  assert(wait_for(function() return click.IsPlaying end, 0.5), "a panel's opening clicks")
end)
