/*
 * Keeps a view equal to one of the player's counters while it is enabled. Enabling subscribes to
 * the counter and shows its value; a reported change is then stored in `InfoValue` and drawn by
 * the derived class's `Display`. When the counters do not exist yet at enabling, the start
 * callback tries once more.
 */
#include "items/views/player_info_display.h"

#include "core/toolkit/strings_utility.h"
#include "platform/ui/text.h"

namespace Game {

REGISTER_CLASS(PlayerInfoDisplayBase, Component);
REGISTER_CLASS(PlayerIntInfoDisplay, PlayerInfoDisplayBase);

void PlayerInfoDisplayBase::Describe(TypeInfo<PlayerInfoDisplayBase>& type)
{
    type.Property("InfoValue", &PlayerInfoDisplayBase::InfoValue);
}

void PlayerInfoDisplayBase::OnEnable()
{
    Subscribe();
}

void PlayerInfoDisplayBase::OnStart()
{
    // A view made before the counters, earlier in the same scene, finds them now.
    if (!subscribed)
        Subscribe();
}

void PlayerInfoDisplayBase::Subscribe()
{
    const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance();
    if (!counters)
        return;
    counters->AddOnValueChangedEvent(GetInfoType(), this, &PlayerInfoDisplayBase::OnChangeValue);
    subscribed = true;
    // Pushed by hand, so the view is right before the first change is reported.
    OnChangeValue(counters->GetInfoValue(GetInfoType()));
}

void PlayerInfoDisplayBase::OnDisable()
{
    // Reset before the lookup, so it is cleared even when the counters are already gone.
    subscribed = false;
    if (const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance())
        counters->RemoveOnValueChangedEvent(GetInfoType(), this, &PlayerInfoDisplayBase::OnChangeValue);
}

void PlayerInfoDisplayBase::OnChangeValue(int value)
{
    InfoValue = value;
    Display();
}

void PlayerIntInfoDisplay::Describe(TypeInfo<PlayerIntInfoDisplay>& type)
{
    type.Field("InfoType", &PlayerIntInfoDisplay::InfoType)
        .Field("TextLink", &PlayerIntInfoDisplay::TextLink)
        .Field("m_Prefix", &PlayerIntInfoDisplay::m_Prefix)
        .Field("OnMax", &PlayerIntInfoDisplay::OnMax);
}

void PlayerIntInfoDisplay::Display()
{
    if (TextLink)
        TextLink->SetText(m_Prefix + StringsUtility::FormatNumber(InfoValue));
    const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance();
    // Tested on each display, so enabling the view while the counter is full raises the event too,
    // not just reaching the maximum.
    if (counters && InfoValue == counters->GetMaxValue(InfoType))
        OnMax();
}

} // namespace Game
