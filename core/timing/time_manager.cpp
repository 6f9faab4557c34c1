/*
 * Compares stored times with the device's clock, for cooldowns, day changes and the time since the
 * first game.
 */
#include "core/timing/time_manager.h"

#include "core/profile/base_profile.h"

namespace Game {
namespace {

/// Both arguments come from saves, so any value must be safe.
double SecondsLeft(int64_t startTime, int64_t cooldown)
{
    // Summed as doubles, since extreme integers could overflow. A cooldown of 60 that started 40
    // seconds ago gives 60 - 40 = 20.
    return static_cast<double>(cooldown) + (DateTime::FromFileTime(startTime) - DateTime::Now()).TotalSeconds();
}

} // namespace

DateTime TimeManager::GetDateOfTheFirstGame()
{
    return LoadDateOfTheFirstGame();
}

void TimeManager::SaveDateOfTheFirstGame(DateTime date)
{
    BaseProfile::StoreValue(date, DateOfTheFirstGameKey);
}

DateTime TimeManager::LoadDateOfTheFirstGame()
{
    return BaseProfile::ResolveValue(DateOfTheFirstGameKey, DateTime::Now());
}

int TimeManager::GetHoursFromFirstGame()
{
    const DateTime firstGame = GetDateOfTheFirstGame();
    return static_cast<int>((DateTime::Now() - firstGame).TotalHours());
}

bool TimeManager::OnCoolDown(int64_t cdStartTime, int64_t cooldown)
{
    return SecondsLeft(cdStartTime, cooldown) > 0;
}

int TimeManager::RemainingCooldawn(int64_t cdStartTime, int64_t cooldown)
{
    constexpr double longest = std::numeric_limits<int>::max();
    // Clamped before the cast, which is undefined outside the range of int. The cast drops the
    // fraction: with 0.4 s left this gives 0 while OnCoolDown is still true.
    return static_cast<int>(std::clamp(SecondsLeft(cdStartTime, cooldown), -longest, longest));
}

bool TimeManager::AnotherDay(int64_t cdStartTime)
{
    // Compares dates, not spans: from 23:59 to 00:01 is another day.
    return DateTime::Today() > DateTime::FromFileTime(cdStartTime).Date();
}

} // namespace Game
