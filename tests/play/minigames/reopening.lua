-- Reopening the club's games: poker closed at the hold step forfeits its stake, the slots play in between, and poker
-- opens again with no bet, its nine pay rows once and one cabinet, dealing afresh. After a trip to the menu and back,
-- each prize is paid once.

local function choose_in_chooser(panel)
  local chooser = get("GamesChooser:MiniGamesManager")
  for _ = 1, 3 do
    if chooser.selectedPanId == panel then break end
    release(drag("GamesChooser/Games", { panel == 1 and -260 or 260, 0 }, 0.3))
    wait_for(function() return chooser.selectedPanId == panel end, 2)
  end
  expect_equal(chooser.selectedPanId, panel)
  wait(0.8)
  tap("PLAY")
  wait(0.5)
end

--- Stakes the first bet the step button offers, ends the play and returns the prize it paid.
local function play_slots_once(counters)
  local manager = get("SlotsGame:SlotMachineManager")
  tap("SlotsGame/Buttons/BetStep")
  local bet = get("SlotsGame:BetManager").currentBetValue
  local before = counters.Money
  tap("SlotsGame/Buttons/Spin")
  expect_equal(counters.Money, before - bet)
  wait(0.5)
  tap("SlotsGame/Stop")
  assert(wait_for(function() return manager.State == "Win" or manager.State == "Lose" end, 1), "the stop ends the play")
  local paid = counters.Money - (before - bet)
  local prize = 0
  if manager.State == "Win" then
    local rows = get("SlotsGame:SlotCombinationManager").winCombinations
    for _, row in ipairs(rows) do
      for i, stake in ipairs(get("SlotsGame:BetManager").bets) do
        if stake == bet and paid == row.prizes[i] then prize = paid end
      end
    end
    assert(prize > 0, "a win pays a prize of its pay table, not " .. paid)
  end
  expect_equal(paid, prize)
  wait(4) -- the machine's timer and the reels running out pay nothing more
  expect_equal(counters.Money, before - bet + prize)
  return prize
end

run({ scene = "Game", fresh = true, profile = { MoneyPlayerInfo = 1000 } }, function()
  wait_for(function() return not active("Waiting/Panel") and reachable("SmallMap") end, 10)
  local counters = get("PlayerInfoManager")
  local locations = get("LocationsManager")
  get("Hero").Position = get("NightClubDoor/Door").Position + vector(0, -1.1, 0)
  assert(wait_for(function() return locations.PlayerIsInLocation and not locations.Busy end, 12), "into the club")
  wait(0.5)

  -- Poker from the club's chooser: a deal, then closed while the hand waits for its holds.
  tap("CharacterIndoor/Games")
  wait(0.5)
  choose_in_chooser(1)
  local poker = get("PokerGame:VideoPockerManager")
  assert(active("PokerGame"), "the chooser opens poker")
  tap("PokerGame/Buttons/BetStep")
  local forfeited = get("PokerGame:BetManager").currentBetValue
  tap("PokerGame/Buttons/Spin")
  assert(wait_for(function() return poker.State == "Pause" end, 3), "the hand waits for its holds")
  tap("PokerGame/Table/Card2")
  tap("PokerGame/Close")
  wait(0.3)
  assert(not active("PokerGame") and not active("GamesChooser"), "closing poker closes the chooser")
  expect_equal(counters.Money, 1000 - forfeited)

  -- The slots in between.
  tap("CharacterIndoor/Games")
  wait(0.5)
  choose_in_chooser(0)
  assert(active("SlotsGame") and not active("PokerGame"), "the chooser opens the slots")
  local won = play_slots_once(counters)
  tap("SlotsGame/Close")
  wait(0.3)
  expect_equal(count("SlotMachine(Clone)"), 0)

  -- Poker again: nothing of the closed hand is left.
  local money = counters.Money
  expect_equal(money, 1000 - forfeited - 10 + won)
  tap("CharacterIndoor/Games")
  wait(0.5)
  choose_in_chooser(1)
  local bets = get("PokerGame:BetManager")
  expect_equal(bets.currentBetValue, 0)
  assert(not get("PokerGame/Buttons/Spin:Button").interactable, "no stake is chosen")
  expect_equal(#get("PokerGame/PayTable/Rows").Children, 9)
  expect_equal(#get("PokerGame/PayTable/Header").Children, 1)
  expect_equal(count("VideoPoker(Clone)"), 1)
  expect_equal(poker.step, 0)
  for k = 1, 5 do
    assert(not get("PokerGame/Table/Card" .. k .. ":InteractableCard").IsSelected, "no card is still held")
  end
  tap("PokerGame/Buttons/BetStep")
  tap("PokerGame/Buttons/Spin")
  expect_equal(counters.Money, money - 10)
  wait(0.2)
  assert(not get("PokerGame/Table/Card1:InteractableCard").IsFaceUp, "a new deal, face down, not a draw")
  assert(wait_for(function() return poker.State == "Pause" end, 3), "the new hand waits for its holds")
  shot("minigames_reopened_poker.png")
  tap("PokerGame/Buttons/Spin")
  assert(wait_for(function() return poker.State == "Win" or poker.State == "Lose" end, 3), "the draw ends the hand")
  local paid = counters.Money - (money - 10)
  wait(2)
  expect_equal(counters.Money, money - 10 + paid)
  tap("PokerGame/Close")
  wait(0.3)

  -- To the menu and back into the city: the games' shared notifications keep no listener of the city left behind.
  money = counters.Money
  get("Hero").Position = get("NightClub/Exit").Position
  assert(wait_for(function() return not locations.PlayerIsInLocation and not locations.Busy end, 12), "out of the club")
  tap("PauseButton", 2)
  tap("ExitToMenu", 2)
  tap("Yes", 2)
  wait_for(function() return scene() == "Menu" end, 10)
  enter_city()
  counters = get("PlayerInfoManager")
  expect_equal(counters.Money, money)
  get("SlotsGame:SlotMachineManager"):StartMiniGame()
  wait(0.5)
  for _ = 1, 3 do play_slots_once(counters) end
  tap("SlotsGame/Close")
  wait(0.3)
end)
