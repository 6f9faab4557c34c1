/*
 * Keeps a strip of timer entries in step with StuffManager::ActivePowerUps. Each check of the
 * panel first returns the entries whose power-up has stopped, then adds entries for new ones, and
 * last fits the strip to the number left. Between checks an entry runs by itself: it counts down
 * every frame, corrects itself against its power-up and rewrites its text only when the shown
 * number changes. Entries come from the pool when there is one, so Init has to clear what an
 * earlier use left behind.
 */
#include "items/powerups/power_up_status.h"

#include "core/localization/localization_manager.h"
#include "core/pools/pool_manager.h"
#include "items/catalogue/item_kinds.h"
#include "items/equipping/stuff_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "shell/views/ui_descriptor.h"

namespace Game {

REGISTER_CLASS(PowerUpTimeStatusItem, Component);
REGISTER_CLASS(PowerUpTimeStatusPanel, Component);

void PowerUpTimeStatusItem::Describe(TypeInfo<PowerUpTimeStatusItem>& type)
{
    type.Field("ShowedImage", &PowerUpTimeStatusItem::ShowedImage)
        .Field("Filler", &PowerUpTimeStatusItem::Filler)
        .Field("TimerText", &PowerUpTimeStatusItem::TimerText)
        .Field("ShowDescriptionOnClick", &PowerUpTimeStatusItem::ShowDescriptionOnClick)
        .Method("ShowDescription", &PowerUpTimeStatusItem::ShowDescription)
        .Property("CurrentPowerUp", &PowerUpTimeStatusItem::CurrentPowerUp);
}

void PowerUpTimeStatusItem::Init(Ref<GameItemPowerUp> displayedPowerUp)
{
    CurrentPowerUp = displayedPowerUp;
    // No real time equals -1, so the first frame after Init writes the text even if a reused entry
    // last showed the same number.
    shownMinutes = shownSeconds = -1;
    if (!displayedPowerUp)
        return;
    if (ShowedImage)
        ShowItemIcon(displayedPowerUp->ShopVariables.ItemIcon, *ShowedImage);
    remainingTime = static_cast<float>(displayedPowerUp->RemainingDuration);
}

int PowerUpTimeStatusItem::GetRemainingMinutes() const
{
    // With 125.7 seconds left this gives 2, and GetRemainingSeconds gives 5. Time below zero
    // counts as zero in both.
    return static_cast<int>(std::floor(std::max(remainingTime, 0.0f) / 60));
}

int PowerUpTimeStatusItem::GetRemainingSeconds() const
{
    return std::clamp(static_cast<int>(std::floor(std::fmod(std::max(remainingTime, 0.0f), 60.0f))), 0, 60);
}

void PowerUpTimeStatusItem::OnFrame()
{
    if (!CurrentPowerUp)
        return;
    remainingTime -= Time::Delta();
    const auto itemTime = static_cast<float>(CurrentPowerUp->RemainingDuration);
    // Small differences are left alone so that the countdown doesn't jump. At 50 against the
    // item's 53 it keeps 50; at 50 against 56 it takes 56.
    if (std::abs(remainingTime - itemTime) > MaxTimeDiff)
        remainingTime = itemTime;
    if (TimerText) {
        const int minutes = GetRemainingMinutes();
        const int seconds = GetRemainingSeconds();
        // From a minute up the text is whole minutes, such as "2m"; below that it is two-digit
        // seconds, such as "07".
        if (minutes > 0) {
            if (minutes != shownMinutes)
                TimerText->SetText(fmt::format("{}m", minutes));
            // Forgetting the seconds makes the switch from minutes to seconds write its text at
            // once, whatever second was shown before.
            shownSeconds = -1;
        } else if (seconds != shownSeconds) {
            TimerText->SetText(fmt::format("{:02}", seconds));
        }
        shownMinutes = minutes;
        if (minutes == 0)
            shownSeconds = seconds;
    }
    // Against one unit's time, so with several units owned it stays empty until the last one runs.
    if (Filler && CurrentPowerUp->Duration > 0)
        Filler->fillAmount = 1 - std::clamp(remainingTime / static_cast<float>(CurrentPowerUp->Duration), 0.0f, 1.0f);
}

void PowerUpTimeStatusItem::ShowDescription()
{
    const Ref<UIDescriptor> tooltip = UIDescriptor::Instance();
    if (!ShowDescriptionOnClick || !CurrentPowerUp || !tooltip)
        return;
    tooltip->ShowInfo(GetComponent<Widget>(),
                      fmt::format("{} ({:02}:{:02})", Translate(CurrentPowerUp->ShopVariables.Description),
                                  GetRemainingMinutes(), GetRemainingSeconds()),
                      DescriptionShowedTime);
}

void PowerUpTimeStatusPanel::Describe(TypeInfo<PowerUpTimeStatusPanel>& type)
{
    type.Field("ContentContainer", &PowerUpTimeStatusPanel::ContentContainer)
        .Field("StatusItemPrefab", &PowerUpTimeStatusPanel::StatusItemPrefab)
        .Field("RatioFitter", &PowerUpTimeStatusPanel::RatioFitter)
        .Field("GridLayoutGroup", &PowerUpTimeStatusPanel::GridLayoutGroup)
        .Field("Background", &PowerUpTimeStatusPanel::Background)
        .Field("AdditionalAspectRatio", &PowerUpTimeStatusPanel::AdditionalAspectRatio)
        .Field("MaxShowedItemsCount", &PowerUpTimeStatusPanel::MaxShowedItemsCount)
        .Field("MinRemainingDurationToShow", &PowerUpTimeStatusPanel::MinRemainingDurationToShow);
}

void PowerUpTimeStatusPanel::OnCreate()
{
    if (RatioFitter)
        startRatio = RatioFitter->ratio;
}

void PowerUpTimeStatusPanel::CheckPowerUps()
{
    // Has to run before the sizes are compared. With one power-up stopped and another started the
    // sizes would match, and the new one would be missed.
    DropStopped();
    // While a limit keeps a power-up off the strip the sizes differ, so Fill runs again at each
    // check and can take it in later.
    if (StuffManager::ActivePowerUps.size() != tracked.size())
        Fill();
    ShowStrip();
}

void PowerUpTimeStatusPanel::DropStopped()
{
    std::erase_if(tracked, [this](const auto& entry) {
        const auto& active = StuffManager::ActivePowerUps;
        if (entry.first && std::ranges::find(active, entry.first) != active.end())
            return false;
        // The entry is given back here, before its pair is erased and the panel's reference to it
        // is gone.
        ReturnEntry(entry.second);
        return true;
    });
}

void PowerUpTimeStatusPanel::Fill()
{
    // Walks a copy, so a change to the active list during the loop can't upset the iteration.
    for (const Ref<GameItemPowerUp>& powerUp : std::vector(StuffManager::ActivePowerUps)) {
        if (MaxShowedItemsCount > 0 && static_cast<int>(tracked.size()) >= MaxShowedItemsCount)
            break;
        if (!powerUp || std::ranges::any_of(tracked, [&](const auto& entry) { return entry.first == powerUp; }))
            continue;
        // Works as an upper limit: at 30, a power-up with 45 seconds left waits until a check
        // finds 30 or fewer. An entry already on the strip is not tested again.
        if (MinRemainingDurationToShow > 0 && powerUp->RemainingDuration > MinRemainingDurationToShow)
            continue;
        const Ref<PowerUpTimeStatusItem> entry = NewEntry();
        if (!entry)
            continue;
        entry->GetObject().SetParent(ContentContainer);
        entry->GetObject().SetLocalScale(Vector3(1));
        entry->Init(powerUp);
        tracked.emplace_back(powerUp, entry);
    }
}

void PowerUpTimeStatusPanel::ShowStrip()
{
    const bool any = !tracked.empty();
    if (Background)
        Background->SetEnabled(any);
    if (GridLayoutGroup)
        GridLayoutGroup->SetEnabled(any);
    if (!RatioFitter)
        return;
    RatioFitter->SetEnabled(any);
    // Three entries with the default 0.5 make the strip 3.5 times as wide as it is high.
    const float ratio = AdditionalAspectRatio + static_cast<float>(tracked.size());
    if (any && ratio != startRatio)
        RatioFitter->ratio = ratio;
}

Ref<PowerUpTimeStatusItem> PowerUpTimeStatusPanel::NewEntry()
{
    if (!StatusItemPrefab)
        return {};
    if (PoolManager::HasInstance())
        return PoolManager::Instance()->GetFromPool<PowerUpTimeStatusItem>(StatusItemPrefab);
    const Ref<Object> copy = Instantiate(StatusItemPrefab);
    return copy->GetComponent<PowerUpTimeStatusItem>();
}

void PowerUpTimeStatusPanel::ReturnEntry(const Ref<PowerUpTimeStatusItem>& entry)
{
    if (!entry)
        return;
    // Without a power-up, OnFrame and ShowDescription return early, so an entry resting in the
    // pool does nothing.
    entry->CurrentPowerUp = {};
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(entry);
    else
        Destroy(entry->GetObject());
}

} // namespace Game
