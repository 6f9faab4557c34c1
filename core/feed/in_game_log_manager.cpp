/*
 * Turns messages into pooled text lines, queues them and shows them one by one. Registering only
 * fills the queue; the frame update moves its front line to the shown list, where a timer or the
 * line limit takes it away. Each shown line carries its own removal handle, and removal returns
 * the text to the pool.
 */
#include "core/feed/in_game_log_manager.h"

#include "core/localization/localization_manager.h"
#include "core/pools/pool_manager.h"
#include "platform/base/text.h"
#include "platform/ui/text.h"

namespace Game {

REGISTER_CLASS(InGameLogManager, Component);

void InGameLogManager::Describe(TypeInfo<InGameLogManager>& type)
{
    type.Field("TextSample", &InGameLogManager::TextSample)
        .Field("InGameLogPanel", &InGameLogManager::InGameLogPanel)
        .Field("StartTextPosition", &InGameLogManager::StartTextPosition)
        .Field("MaxMessageCount", &InGameLogManager::MaxMessageCount)
        .Field("StartedShowTime", &InGameLogManager::StartedShowTime)
        .Field("MessageLifeTime", &InGameLogManager::MessageLifeTime)
        .Method("RegisterNewMessage", &InGameLogManager::RegisterNewMessage);
}

void InGameLogManager::Announce(MessageType messageType, std::string_view specificString)
{
    if (HasInstance())
        Instance()->RegisterNewMessage(messageType, specificString);
}

void InGameLogManager::RegisterNewMessage(MessageType messageType, std::string_view specificString)
{
    const Ref<Text> message = PoolManager::Instance()->GetFromPool(TextSample);
    // When the pool gives no text the message is dropped, not queued.
    if (!message)
        return;

    Object& object = message->GetObject();
    object.SetActive(false);
    object.SetParent(InGameLogPanel, Keep::LocalPose);
    object.SetLocalScale(Axis::one);
    // Gems with "5" become "+5 Gems" before the translation is looked up.
    message->SetText(Translate(ReplaceAll(messagePresets.At(messageType), "{0}", specificString)));
    message->color = colorPresets.At(messageType);
    if (LocalizationManager::HasInstance())
        message->font = LocalizationManager::Instance()->GetFontForCurrentLanguage();
    messageStack.push_back(message);
}

void InGameLogManager::OnFrame()
{
    // While the start position is inactive, both the queue and the trimming below wait.
    if (!StartTextPosition->GetObject().IsActive())
        return;
    if (!messageStack.empty() && Time::Now() > lastMessageShowedTime + StartedShowTime)
        ShowNext();
    // This runs after showing, so with a limit of 4 the fourth line pushes out the oldest in the
    // same frame and three remain.
    if (!showedMessage.empty() && std::ssize(showedMessage) >= MaxMessageCount)
        RemoveMessageImmediate(showedMessage.front().text);
}

void InGameLogManager::ShowNext()
{
    const Ref<Text> message = messageStack.front();
    messageStack.pop_front();
    message->GetWidget().SetAnchoredPosition(StartTextPosition->AnchoredPosition());
    message->GetObject().SetActive(true);
    // A line can be shown only once; one met again keeps the removal it has.
    if (std::ranges::find(showedMessage, message, &ShownMessage::text) != showedMessage.end()) {
        Log::Warning("InGameLogManager: Unexpected logic, skipping message: {}", message->text);
        // Leaving here keeps the last show time unchanged, so the next queued line need not wait a
        // further interval.
        return;
    }
    // The entry must exist before the removal is scheduled, because scheduling looks the line up
    // in this list and does nothing without it.
    showedMessage.push_back({message, {}});
    RemoveMessageFromLog(message, MessageLifeTime);
    lastMessageShowedTime = Time::Now();
}

void InGameLogManager::RemoveMessageFromLog(Ref<Text> message, float delay)
{
    const auto shown = std::ranges::find(showedMessage, message, &ShownMessage::text);
    if (shown == showedMessage.end())
        return;
    // The earlier timer is stopped first, or it would still take the line away at the old time.
    shown->removal.Stop();
    shown->removal = CallAfter(delay, [this, message] { RemoveMessageImmediate(message); });
}

// The text is taken by value because the frame update passes the one inside the front entry, which
// the erase below destroys.
void InGameLogManager::RemoveMessageImmediate(Ref<Text> message)
{
    const auto shown = std::ranges::find(showedMessage, message, &ShownMessage::text);
    if (shown != showedMessage.end()) {
        // A timer left running could later remove this text after the pool had handed it out for
        // another message.
        shown->removal.Stop();
        showedMessage.erase(shown);
    }
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(message);
}

} // namespace Game
