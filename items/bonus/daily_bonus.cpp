/*
 * Runs the daily bonus calendar, from the saved place in the sequence to the payout. Init reads
 * the saved index and claim time, and a routine begun in OnStart later opens the panel if a bonus
 * is due. Opening pauses the HUD and builds a button for each bonus; a tap goes through OnClick to
 * SelectBonusUIButton, which enlarges the button and lists its rewards. ProceedCurrentBonus pays,
 * stores the next index and the date, then closes the panel. Init must run before that routine
 * starts, or the calendar does not open by itself.
 */
#include "items/bonus/daily_bonus.h"

#include "core/localization/localization_manager.h"
#include "core/profile/base_profile.h"
#include "core/timing/time_manager.h"
#include "core/toolkit/strings_utility.h"
#include "core/widgets/bonus_info_primitive.h"
#include "items/counters/player_info_manager.h"
#include "items/shop/shop_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/hud/ui_game.h"
#include "shell/toolkit/ui_effects.h"

namespace Game {
namespace {

constexpr Vector3 SelectedScale{1.1f, 1.1f, 1};

} // namespace

REGISTER_CLASS(DailyBonusUIButton, Component);
REGISTER_CLASS(DailyBonusesManager, Component);
REGISTER_CLASS(BonusInfoPanelManager, Component);

void DailyBonus::Describe(TypeInfo<DailyBonus>& type)
{
    type.Field("Icon", &DailyBonus::Icon)
        .Field("Money", &DailyBonus::Money)
        .Field("Gems", &DailyBonus::Gems)
        .Field("Item", &DailyBonus::Item);
}

void DailyBonusUIButton::Describe(TypeInfo<DailyBonusUIButton>& type)
{
    type.Field("m_Icon", &DailyBonusUIButton::m_Icon)
        .Field("m_BackGround", &DailyBonusUIButton::m_BackGround)
        .Field("m_Checkmark", &DailyBonusUIButton::m_Checkmark)
        .Field("m_Holder", &DailyBonusUIButton::m_Holder)
        .Field("m_DayLabel", &DailyBonusUIButton::m_DayLabel)
        .Field("m_GrayAnimation", &DailyBonusUIButton::m_GrayAnimation)
        .Property("BonusID", &DailyBonusUIButton::BonusID)
        .Method("OnClick", &DailyBonusUIButton::OnClick);
}

void DailyBonusUIButton::SetIcon(const ImageTransitor& icon)
{
    if (m_Icon)
        ShowItemIcon(icon, *m_Icon);
}

void DailyBonusUIButton::SetIconBehavior(bool normal)
{
    // 0 is the normal look and 1 the grey one, so a day still to come gets 1.
    if (m_GrayAnimation)
        m_GrayAnimation->targetFactor = normal ? 0 : 1;
}

void DailyBonusUIButton::ActivateCheckMark(bool value)
{
    if (m_Checkmark)
        m_Checkmark->SetActive(value);
}

void DailyBonusUIButton::ActivateIcon(bool value)
{
    if (m_Icon)
        m_Icon->GetObject().SetActive(value);
}

void DailyBonusUIButton::ActivateHolder(bool value)
{
    if (m_Holder)
        m_Holder->SetActive(value);
}

void DailyBonusUIButton::OnClick()
{
    if (m_Manager)
        m_Manager->SelectBonusUIButton(this);
}

void DailyBonusesManager::Describe(TypeInfo<DailyBonusesManager>& type)
{
    type.Field("Bonuses", &DailyBonusesManager::Bonuses)
        .Field("m_ViewPanel", &DailyBonusesManager::m_ViewPanel)
        .Field("m_ButtonBonusContainer", &DailyBonusesManager::m_ButtonBonusContainer)
        .Field("m_BonusButtonObject", &DailyBonusesManager::m_BonusButtonObject)
        .Field("m_InfoRewardContainer", &DailyBonusesManager::m_InfoRewardContainer)
        .Field("m_InfoPrimitiveMoneyObject", &DailyBonusesManager::m_InfoPrimitiveMoneyObject)
        .Field("m_InfoPrimitiveGemObject", &DailyBonusesManager::m_InfoPrimitiveGemObject)
        .Field("m_InfoPrimitiveItemObject", &DailyBonusesManager::m_InfoPrimitiveItemObject)
        .Field("m_BackgroundEffect", &DailyBonusesManager::m_BackgroundEffect)
        .Property("currentBonusIndex", &DailyBonusesManager::currentBonusIndex)
        .Property("todayBonusIndex", &DailyBonusesManager::todayBonusIndex)
        .Property("SomeBonusAvailable", &DailyBonusesManager::SomeBonusAvailable)
        .Method("ShowBonusesPanel", &DailyBonusesManager::ShowBonusesPanel)
        .Method("HideBonusesPanel", &DailyBonusesManager::HideBonusesPanel)
        .Method("ProceedCurrentBonus", &DailyBonusesManager::ProceedCurrentBonus);
}

void DailyBonusesManager::Init()
{
    // OnCreate calls this and the method is public too; a repeated call must not read the saved
    // values over the current ones.
    if (inited)
        return;
    // An index outside the sequence, from a damaged save or a shorter sequence, starts it again.
    currentBonusIndex = BaseProfile::ResolveValue<int>(currentBonusIndexKey, 0);
    // With 7 bonuses a saved 7 or -1 becomes 0, while 6 is kept. An empty sequence also ends at 0,
    // an index with no bonus behind it, so Bonuses has to be checked before the index is used.
    if (currentBonusIndex < 0 || currentBonusIndex >= static_cast<int>(Bonuses.size()))
        currentBonusIndex = 0;
    todayBonusIndex = currentBonusIndex;
    bonusReceivingTime = BaseProfile::ResolveValue<int64_t>(bonusReceivingTimeKey, 0);
    inited = true;
}

void DailyBonusesManager::OnStart()
{
    StartRoutine(ShowWhenDue());
}

Routine DailyBonusesManager::ShowWhenDue()
{
    if (!inited)
        co_return;
    // The day is checked after the wait, not before it, so the answer is fresh when the panel
    // opens.
    co_await RealSeconds(ShowDelay);
    if (SomeBonusAvailable())
        ShowBonusesPanel();
}

bool DailyBonusesManager::SomeBonusAvailable() const
{
    return !Bonuses.empty() && TimeManager::AnotherDay(bonusReceivingTime);
}

void DailyBonusesManager::ShowBonusesPanel()
{
    // HideBonusesPanel undoes this pause, so each way out of the calendar has to go through it.
    if (const Ref<UIGame> hud = UIGame::Instance())
        hud->Pause();
    GenerateBonusList();
    if (m_ViewPanel)
        m_ViewPanel->SetActive(true);
    Log::Info("The daily bonus is offered");
}

void DailyBonusesManager::HideBonusesPanel()
{
    // The wave goes first, because it still holds references to the buttons that are destroyed
    // below.
    wave.Stop();
    if (const Ref<UIGame> hud = UIGame::Instance())
        hud->Resume();
    if (m_ViewPanel)
        m_ViewPanel->SetActive(false);
    Log::Info("The daily bonus is put away");
    ClearChildren(m_ButtonBonusContainer);
    ClearChildren(m_InfoRewardContainer);
    currentSelected = {};
}

void DailyBonusesManager::ClearChildren(const Ref<Object>& container)
{
    if (!container)
        return;
    for (const Ref<Object>& child : container->Children()) {
        child->SetActive(false); // gone from layouts and searches at once, though destroyed at the frame's end
        Destroy(child);
    }
}

void DailyBonusesManager::GenerateBonusList()
{
    wave.Stop();
    ClearChildren(m_ButtonBonusContainer);
    if (!m_BonusButtonObject || !m_ButtonBonusContainer)
        return;
    std::vector<Ref<DailyBonusUIButton>> buttons;
    for (int index = 0; index < static_cast<int>(Bonuses.size()); ++index) {
        const Ref<Object> copy = Instantiate(m_BonusButtonObject, {.parent = m_ButtonBonusContainer});
        copy->SetLocalScale(Vector3(1));
        const Ref<DailyBonusUIButton> button = copy->GetComponent<DailyBonusUIButton>();
        if (!button)
            continue;
        button->m_Manager = this;
        // BonusID is the position in Bonuses, counted from 0, while the label counts from 1:
        // BonusID 0 reads as day 1.
        button->BonusID = index;
        button->SetIcon(Bonuses[index].Icon);
        if (button->m_DayLabel)
            button->m_DayLabel->SetText(fmt::format("{} {}", Translate("DAY"), index + 1));
        // With currentBonusIndex 2, buttons 0 and 1 show a checkmark in place of their icon,
        // button 2 shows its icon in colour, and those from 3 on are grey with an inactive
        // background.
        const bool claimed = index < currentBonusIndex;
        button->SetIconBehavior(index <= currentBonusIndex);
        button->ActivateCheckMark(claimed);
        button->ActivateIcon(!claimed);
        m_BackgroundEffect.SetActivate(button->m_BackGround.Get(), index <= currentBonusIndex);
        button->ActivateHolder(false);
        buttons.push_back(button);
    }
    SelectBonusUIButton(BonusButtonByIndex(currentBonusIndex));
    wave = StartRoutine(ShowWave(std::move(buttons)));
}

// The list is taken by value so that the routine owns it across its waits; a reference to the
// local list of GenerateBonusList would dangle. With 7 buttons the last appears about 1.8 seconds
// after the first, six waits of 0.3.
Routine DailyBonusesManager::ShowWave(std::vector<Ref<DailyBonusUIButton>> buttons)
{
    for (const Ref<DailyBonusUIButton>& button : buttons) {
        if (button)
            button->ActivateHolder(true);
        co_await RealSeconds(WaveInterval);
    }
}

// Finds the button by its place among the container's children, not by BonusID. An index out of
// range gives an empty reference, which SelectBonusUIButton takes as no selection.
Ref<DailyBonusUIButton> DailyBonusesManager::BonusButtonByIndex(int index) const
{
    if (!m_ButtonBonusContainer || index < 0 || index >= m_ButtonBonusContainer->ChildCount())
        return {};
    return m_ButtonBonusContainer->Child(index)->GetComponent<DailyBonusUIButton>();
}

// The former button shrinks before the new one grows, so a second tap on the selected button
// leaves it enlarged. An empty argument clears the selection but leaves the reward rows as they
// are.
void DailyBonusesManager::SelectBonusUIButton(Ref<DailyBonusUIButton> button)
{
    if (currentSelected)
        currentSelected->GetObject().SetLocalScale(Vector3(1));
    currentSelected = button;
    if (!button)
        return;
    button->GetObject().SetLocalScale(SelectedScale);
    ShowBonusInfo(button->BonusID);
}

// `picture` may be null: money and gem rows keep the picture of their template, and only the item
// row passes one.
void DailyBonusesManager::AddRewardRow(const Ref<Object>& prototype, const ImageTransitor* picture, std::string label)
{
    if (!prototype || !m_InfoRewardContainer)
        return;
    const Ref<Object> copy = Instantiate(prototype, {.parent = m_InfoRewardContainer});
    copy->SetLocalScale(Vector3(1));
    copy->SetActive(true);
    const Ref<BonusInfoPrimitive> row = copy->GetComponent<BonusInfoPrimitive>();
    if (!row)
        return;
    if (picture && row->m_Icon)
        ShowItemIcon(*picture, *row->m_Icon);
    row->SetLabel(std::move(label));
}

void DailyBonusesManager::ShowBonusInfo(int index)
{
    ClearChildren(m_InfoRewardContainer);
    if (index < 0 || index >= static_cast<int>(Bonuses.size()))
        return;
    const DailyBonus& bonus = Bonuses[index];
    // An amount of 0 gives no row. A day with 500 money, 0 gems and an item lists two rows, the
    // money first.
    if (bonus.Money != 0)
        AddRewardRow(m_InfoPrimitiveMoneyObject, nullptr, StringsUtility::FormatNumber(bonus.Money));
    if (bonus.Gems != 0)
        AddRewardRow(m_InfoPrimitiveGemObject, nullptr, StringsUtility::FormatNumber(bonus.Gems));
    if (bonus.Item)
        AddRewardRow(m_InfoPrimitiveItemObject, &bonus.Item->ShopVariables.ItemIcon,
                     Translate(bonus.Item->ShopVariables.Name));
}

const DailyBonus& DailyBonusesManager::GetTodayBonus() const
{
    // `at` throws std::out_of_range for a bad index instead of reading past the end;
    // ProceedCurrentBonus turns an empty sequence away before it calls this.
    return Bonuses.at(todayBonusIndex);
}

void DailyBonusesManager::ProceedCurrentBonus()
{
    if (Bonuses.empty())
        return;
    ProceedBonus(GetTodayBonus());
    // The last day is followed by the first: with 7 bonuses, 2 leads to 3 and 6 leads to 0.
    currentBonusIndex = todayBonusIndex + 1 < static_cast<int>(Bonuses.size()) ? todayBonusIndex + 1 : 0;
    // Only the date counts, not the hour, so a claim at 23:50 does not hold back the next day's
    // bonus for 24 hours.
    bonusReceivingTime = DateTime::Today().ToFileTime();
    {
        // Index and time describe the same claim and are stored within one batch; the braces end
        // it before the panel closes.
        const Preferences::Batch together;
        BaseProfile::StoreValue(currentBonusIndex, currentBonusIndexKey);
        BaseProfile::StoreValue(bonusReceivingTime, bonusReceivingTimeKey);
    }
    HideBonusesPanel();
}

void DailyBonusesManager::ProceedBonus(const DailyBonus& bonus)
{
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + bonus.Money);
    PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + bonus.Gems);
    if (bonus.Item) {
        if (const Ref<ShopManager> shop = ShopManager::Instance())
            shop->Give(bonus.Item, false);
    }
}

void BonusInfoPanelManager::Describe(TypeInfo<BonusInfoPanelManager>& type)
{
    type.Field("InfoPrimitivePrefab", &BonusInfoPanelManager::InfoPrimitivePrefab)
        .Field("ClaimButton", &BonusInfoPanelManager::ClaimButton)
        .Field("ContentContainer", &BonusInfoPanelManager::ContentContainer);
}

void BonusInfoPanelManager::ShowInfo(const std::map<std::string, Ref<Sprite>>& /*infos*/, bool /*isAvailable*/)
{
    if (!ContentContainer)
        return;
    for (const Ref<Object>& child : ContentContainer->Children())
        Destroy(child);
}

} // namespace Game
