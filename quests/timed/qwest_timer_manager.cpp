/*
 * Counts down the time of one quest in physics steps and shows what is left in a text.
 * StartCountdown sets the time and the quest, and OnStep lowers the time until it runs out and
 * reports the failure to GameEventManager. EndCountdown clears the state on either way out, after
 * a failure or through QwestCanceled.
 */
#include "quests/timed/qwest_timer_manager.h"

#include "core/feed/in_game_log_manager.h"
#include "platform/ui/text.h"
#include "quests/bus/game_event_manager.h"
#include "quests/qwests/qwest.h"
#include "shell/adverts/helpfull_ads_manager.h"

namespace Game {

REGISTER_CLASS(QwestTimerManager, Component);

void QwestTimerManager::Describe(TypeInfo<QwestTimerManager>& type)
{
    type.Field("TimerText", &QwestTimerManager::TimerText)
        .Method("AddAdditionalTimeOfProcentMaxTime", &QwestTimerManager::AddAdditionalTimeOfProcentMaxTime)
        .Property("Counting", &QwestTimerManager::Counting)
        .Property("CurrentTimerValue", &QwestTimerManager::CurrentTimerValue);
}

Ref<QwestTimerManager> QwestTimerManager::Instance()
{
    if (!instance)
        Fail("Qwest Timer Manager not found!");
    return instance;
}

void QwestTimerManager::StartCountdown(float timerValue, Qwest& qwest)
{
    currentTimerValue = maxTimerValue = timerValue;
    countdown = true;
    currentQwest = qwest;
    // No time is shown as -1, so the refresh below writes the text even if the new time equals the
    // last one shown.
    displayedMin = displayedSec = -1;
    RefreshText();
    if (TimerText)
        TimerText->GetObject().SetActive(true);
}

void QwestTimerManager::EndCountdown()
{
    countdown = false;
    if (TimerText) {
        TimerText->SetText("");
        TimerText->GetObject().SetActive(false);
    }
    currentQwest = nullptr;
    currentTimerValue = displayedMin = displayedSec = 0;
}

void QwestTimerManager::AddAdditionalTime(float value)
{
    currentTimerValue += value;
}

void QwestTimerManager::AddAdditionalTimeOfProcentMaxTime(float procent)
{
    // The share is a fraction of the starting time, whatever is left or was added: 0.25 of 90 s
    // adds 22.5 s, announced as 22.
    const float added = maxTimerValue * procent;
    currentTimerValue += added;
    InGameLogManager::Announce(MessageType::AddQuestTime, std::to_string(static_cast<int>(added)));
}

void QwestTimerManager::QwestCanceled(const Qwest& qwest)
{
    // Cancelling some other quest must not stop the running countdown.
    if (currentQwest == &qwest)
        EndCountdown();
}

bool QwestTimerManager::IsCountingFor(const Qwest& qwest) const
{
    return countdown && currentQwest == &qwest;
}

void QwestTimerManager::OnStep()
{
    if (!countdown)
        return;
    // The step that brings the time to 0 or below only shows 00:00. The quest fails in the step
    // after, so time added in between can still save it.
    if (currentTimerValue > 0) {
        currentTimerValue -= Time::Delta();
        if (currentTimerValue < HelpOfferTime && HelpfullAdsManager::HasInstance())
            HelpfullAdsManager::Instance()->OfferAssistance(HelpfullAdsType::Time);
        RefreshText();
        return;
    }
    // Held locally, so the quest outlives the call even if EndCountdown runs inside it and empties
    // currentQwest.
    const Ref<Qwest> failing = currentQwest;
    if (failing && GameEventManager::HasInstance())
        GameEventManager::Instance()->QwestFailed(failing);
    EndCountdown();
}

void QwestTimerManager::RefreshText()
{
    // The last step may go below 0, which is shown as 00:00.
    const float left = std::max(currentTimerValue, 0.0f);
    const float minutes = std::floor(left / 60);
    const float seconds = std::floor(std::fmod(left, 60.0f));
    // The text is written only when a whole second changes: 75.4 s and 75.1 s both give 01:15.
    if (minutes == displayedMin && seconds == displayedSec)
        return;
    displayedMin = minutes;
    displayedSec = seconds;
    if (TimerText)
        TimerText->SetText(fmt::format("{:02}:{:02}", static_cast<int>(minutes), static_cast<int>(seconds)));
}

} // namespace Game
