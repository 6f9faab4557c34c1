-- The daily calendar opens three seconds into the city on every new day and pauses play. Scripts that are not about
-- it start with the bonus claimed far into the future; `run({ daily_bonus = true }, ...)` leaves the saves alone.

local claimed_until_2100 = '{"$content":157469184000000000,"$type":"System.Int64"}'

function preparations.daily_bonus(shown)
  if not shown then save("v1_3_BonusReceiving", claimed_until_2100) end
end

local launch = run

function run(options, body)
  if not body then options, body = {}, options end
  if options.daily_bonus == nil then options.daily_bonus = false end
  return launch(options, body)
end
