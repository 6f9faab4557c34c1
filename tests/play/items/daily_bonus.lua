-- The daily bonus: on a fresh profile the calendar opens three seconds into the city and pauses it, its days appear one
-- after another, and claiming pays the day's reward and resumes play. The same day it stays shut; days later it offers
-- the next bonus, however many days were skipped; with the clock set back it stays shut.

local DAY1 = "2030-06-15T10:00:00+03:00"

run({ scene = "Game", fresh = true, daily_bonus = true, date = DAY1, profile = { MoneyPlayerInfo = 100 } }, function()
  wait(2.5)
  assert(not active("DailyBonus/Calendar"), "not before three seconds")
  wait_for(function() return active("DailyBonus/Calendar") end, 1)
  expect_equal(time_scale(), 0)
  frames(2)
  -- The days appear one by one, 0.3 s apart.
  local shown = function() return count("DailyBonus/Calendar/Frame/Content/Days/Day(Clone)/Holder") end
  expect_equal(shown(), 1)
  wait(0.65)
  expect_equal(shown(), 3)
  assert(sees("500"), "the first day's money is listed")
  wait(2)
  expect_equal(shown(), 7)
  shot("daily-bonus-calendar.png")
  tap("CLAIM")
  wait_for(function() return not active("DailyBonus/Calendar") end, 1)
  assert(time_scale() > 0, "claiming resumes play")
  expect_equal(get("PlayerInfoManager").Money, 600)
  expect_equal(profile("BonusIndex"), 1)
  -- Today's local midnight, as a file time: 2030-06-15T00:00+03:00 is 2030-06-14T21:00Z.
  expect_equal(profile("BonusReceiving"), 135521748000000000)
end)

run({ scene = "Game", daily_bonus = true, date = "2030-06-15T22:00:00+03:00" }, function()
  wait(4)
  assert(not active("DailyBonus/Calendar"), "one bonus a day")
end)

-- Nine days later: the second bonus, five gems. Claiming it while the days still appear stops them appearing.
run({ scene = "Game", daily_bonus = true, date = "2030-06-24T09:00:00+03:00", profile = { GemsPlayerInfo = 0 } }, function()
  wait_for(function() return active("DailyBonus/Calendar") end, 4)
  wait(0.4)
  tap("Claim")
  wait(2.5)
  expect_equal(get("PlayerInfoManager").Gems, 5)
  expect_equal(profile("BonusIndex"), 2)
  expect_equal(count("Day(Clone)"), 0)
end)

run({ scene = "Game", daily_bonus = true, date = "2030-06-20T09:00:00+03:00" }, function()
  wait(4)
  assert(not active("DailyBonus/Calendar"), "a clock set back shows nothing")
end)

-- The third day's bonus is a health kit, and the calendar speaks Russian too.
run({ scene = "Game", daily_bonus = true, language = "ru", date = "2030-06-30T09:00:00+03:00" }, function()
  spawn("templates/lasting/localization_manager") -- the consent scene would have made it
  wait_for(function() return active("DailyBonus/Calendar") end, 4)
  wait(2.5)
  assert(sees("ЕЖЕДНЕВНЫЙ БОНУС") and sees("ДЕНЬ 7") and sees("АПТЕЧКА"), "the calendar speaks Russian")
  shot("daily-bonus-ru.png")
  tap("ЗАБРАТЬ")
  expect_equal(profile("BoughtItemsKeysLength"), 1) -- the kit is in the bought-items store
end)
