-- The slot machine by touch: the stake steps through what the player can afford, a spin takes it at once, the stop
-- snaps the reels onto their symbols, and the first pay row holding them pays once.
run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 120 } }, function()
  settle_in_city()
  local counters = get("PlayerInfoManager")
  get("SlotsGame:SlotMachineManager"):StartMiniGame()
  wait(0.5)
  assert(active("GamesCamera"), "the games' camera films the machine")
  expect_equal(time_scale(), 0)
  local spin = get("SlotsGame/Buttons/Spin:Button")
  assert(not spin.interactable, "no spin without a stake")
  local step = get("SlotsGame/Buttons/BetStep/Label:Text")
  expect_equal(step.text, "Bet 10")
  local bets = get("SlotsGame:BetManager")
  for _, expected in ipairs({ 10, 50, 100, 10 }) do
    tap("SlotsGame/Buttons/BetStep")
    expect_equal(bets.currentBetValue, expected)
  end
  shot("minigames_slots_bet.png")

  tap("SlotsGame/Buttons/Spin")
  expect_equal(counters.Money, 110)
  for _, button in ipairs({ "BetStep", "BetMax", "Spin" }) do
    assert(not get("SlotsGame/Buttons/" .. button .. ":Button").interactable, button .. " waits while the reels turn")
  end
  wait(0.6)
  shot("minigames_slots_spinning.png")
  local stop = point_of("SlotsGame/Stop")
  tap(stop)
  wait(0.2)
  local manager = get("SlotsGame:SlotMachineManager")
  local paid = counters.Money - 110
  print(string.format("the play ended %s and paid %d", manager.State, paid))
  assert(manager.State == "Win" or manager.State == "Lose", "the stop tells the result at once")
  assert(active("SlotsGame/Result"), "the banner shows the result")
  shot("minigames_slots_result.png")
  -- The stop button is put away by a scale of zero: a second tap there, or the machine's timer, pays nothing more.
  tap(stop)
  wait(4)
  expect_equal(counters.Money, 110 + paid)

  tap("SlotsGame/Close")
  wait(0.3)
  assert(not active("SlotsGame") and not active("GamesCamera"), "closing puts the city back")
  expect_equal(time_scale(), 1)
end)
