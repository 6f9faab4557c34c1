-- Each launch is a fresh process that finds the saves, the calendar and the result of the one before.

run({ scene = "DriverStage", date = "2030-01-31T23:59:00+03:00", saves = { Visits = 1 }, profile = { Luck = 0.5 } }, function()
  destroy("Crate")
  suspend(120)
  assert(game_time() < 1, "a suspension is not game time")
  kill { note = "Ёж", point = vector(1.5, 2, 3) }
  error("a killed launch went on")
end)

run({ scene = "DriverStage" }, function(handed_on)
  expect_equal(handed_on, { note = "Ёж", point = { 1.5, 2, 3 } })
  assert(find("Crate"))
  expect_equal(saved("Visits"), 1)
  expect_equal(profile("Luck"), 0.5)
  assert(date():match("^2030%-02%-01T00:01:00.*%+03:00$"), date())
end)

run({ scene = "DriverStage", fresh = true }, function()
  expect_equal(saved("Visits"), nil)
end)
