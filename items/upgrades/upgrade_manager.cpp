/*
 * Drives the upgrade screen. Enabling it builds a tab for each stat group and opens the first;
 * choosing a tab replaces the rows with those of its stats and then refreshes them. A press on a
 * row's button takes one upgrade point, stores the raised count in the profile, updates the player
 * and refreshes the rows. The rows read their counts from the profile, while the table supplies
 * the number of steps. A change of the point counter refreshes them too.
 */
#include "items/upgrades/upgrade_manager.h"

#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "core/localization/localization_manager.h"
#include "core/widgets/ui_setters.h"
#include "items/counters/player_info_manager.h"
#include "items/stats/stat_icons.h"
#include "platform/base/text.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/toolkit/discrete_slider.h"
#include "shell/toolkit/tab_view.h"

namespace Game {

REGISTER_CLASS(UpgradeGroup, Asset);
REGISTER_CLASS(StatItemView, Component);
REGISTER_CLASS(StatGroupButton, Component);
REGISTER_CLASS(UpgradeManager, Component);

void UpgradeGroup::Describe(TypeInfo<UpgradeGroup>& type)
{
    BaseListScriptable<StatsList>::Describe(type);
    type.Field("m_Icon", &UpgradeGroup::m_Icon);
}

// A row

void StatItemView::Describe(TypeInfo<StatItemView>& type)
{
    type.Field("m_Icon", &StatItemView::m_Icon)
        .Field("m_ProgressBar", &StatItemView::m_ProgressBar)
        .Field("m_NameLabel", &StatItemView::m_NameLabel)
        .Field("m_PlusBackground", &StatItemView::m_PlusBackground)
        .Field("m_RaiseButton", &StatItemView::m_RaiseButton);
}

void StatItemView::SetIcon(Ref<Sprite> sprite)
{
    if (m_Icon)
        m_Icon->sprite = sprite;
}

void StatItemView::SetName(const std::string& text)
{
    SetLabelInLanguageFont(m_NameLabel, Translate(text));
}

void StatItemView::SetColorPlus(Color color)
{
    if (m_PlusBackground)
        m_PlusBackground->color = color;
}

void StatItemView::SetMaxProgress(int cells)
{
    if (!m_ProgressBar)
        return;
    // The range spans at least one cell, so a table with one value or none, which arrives here as
    // 0 or -1, does not collapse it.
    m_ProgressBar->SetMinValue(0);
    m_ProgressBar->SetMaxValue(static_cast<float>(std::max(cells, 1)));
    m_ProgressBar->SetVisibleMaxValue(std::max(cells, 1));
}

void StatItemView::SetProgress(float value)
{
    if (m_ProgressBar)
        m_ProgressBar->SetValue(value);
}

void StatItemView::SetActivePlus(bool value)
{
    if (m_PlusBackground)
        m_PlusBackground->GetObject().SetActive(value);
}

void StatGroupButton::Describe(TypeInfo<StatGroupButton>& type)
{
    type.Field("m_Icon", &StatGroupButton::m_Icon)
        .Field("m_Button", &StatGroupButton::m_Button)
        .Field("m_Background", &StatGroupButton::m_Background);
}

void StatGroupButton::SetIcon(Ref<Sprite> sprite)
{
    if (m_Icon)
        m_Icon->sprite = sprite;
}

// The screen

void UpgradeManager::Describe(TypeInfo<UpgradeManager>& type)
{
    type.Field("m_ColorCanRaise", &UpgradeManager::m_ColorCanRaise)
        .Field("m_ColorCanNotRaise", &UpgradeManager::m_ColorCanNotRaise)
        .Field("m_StatGroups", &UpgradeManager::m_StatGroups)
        .Field("m_StatDefenition", &UpgradeManager::m_StatDefenition)
        .Field("m_StatList", &UpgradeManager::m_StatList)
        .Field("m_TabController", &UpgradeManager::m_TabController)
        .Field("m_TabViewButtonPrototype", &UpgradeManager::m_TabViewButtonPrototype)
        .Field("m_TabButtonHolder", &UpgradeManager::m_TabButtonHolder)
        .Field("m_ContentHolder", &UpgradeManager::m_ContentHolder)
        .Field("m_StatItemViewObject", &UpgradeManager::m_StatItemViewObject)
        .Method("SetGroup", &UpgradeManager::SetGroup);
}

void UpgradeManager::OnEnable()
{
    Init();
    if (const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance())
        counters->AddOnValueChangedEvent(PlayerInfoType::UpgradePoints, this, &UpgradeManager::OnSPvalueChange);
}

void UpgradeManager::OnDisable()
{
    if (const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance())
        counters->RemoveOnValueChangedEvent(PlayerInfoType::UpgradePoints, this, &UpgradeManager::OnSPvalueChange);
}

void UpgradeManager::Init()
{
    m_PlayerInteractionsManager = PlayerInteractionsManager::Instance();
    m_CurrentGroup = 0;
    // Without the interactions manager neither tabs nor rows are built.
    if (!m_PlayerInteractionsManager)
        return;
    InitTabButtons();
    SetGroup(0);
}

void UpgradeManager::Clear(const Ref<Object>& holder)
{
    if (!holder)
        return;
    for (const Ref<Object>& child : holder->Children()) {
        // Hidden at once, so that an old child is not seen beside its replacement, however late
        // `Destroy` removes it.
        child->SetActive(false);
        Destroy(child);
    }
}

void UpgradeManager::InitTabButtons()
{
    Clear(m_TabButtonHolder);
    // The controller is cleared along with the buttons, since the loop below registers the new
    // ones with it.
    if (m_TabController)
        m_TabController->Clear();
    if (!m_TabViewButtonPrototype || !m_TabButtonHolder)
        return;
    for (int index = 0; index < static_cast<int>(m_StatGroups.size()); ++index) {
        const Ref<Object> copy = Instantiate(m_TabViewButtonPrototype, {.parent = m_TabButtonHolder});
        copy->SetActive(true);
        const Ref<TabViewButton> tab = copy->GetComponent<TabViewButton>();
        if (!tab)
            continue;
        // A null group still gets its tab, just without an icon, which keeps the tab positions in
        // line with the indexes that `SetGroup` hands to the controller.
        if (m_StatGroups[index])
            tab->SetIcon(m_StatGroups[index]->m_Icon);
        // The index is captured by value, because the loop variable has moved on by the time of
        // the click.
        if (BoundEvent<>* click = tab->OnClick())
            click->Add(this, [this, index] { SetGroup(index); });
        if (m_TabController)
            m_TabController->AddTabObserver(tab, {});
    }
}

void UpgradeManager::SetGroup(int index)
{
    // Set first, since `CreateView` picks the group from it. `UpdateViews` must follow
    // `CreateView`, which leaves the progress and the state of the buttons unset.
    m_CurrentGroup = index;
    if (m_TabController)
        m_TabController->SetCurrentTab(index);
    CreateView();
    UpdateViews();
}

void UpgradeManager::CreateView()
{
    Clear(m_ContentHolder);
    // Dropped together with the rows and before the early return, so an invalid group leaves an
    // empty screen and `UpdateViews` does not walk the rows of the previous tab.
    m_Records.clear();
    if (m_CurrentGroup < 0 || m_CurrentGroup >= static_cast<int>(m_StatGroups.size()) ||
        !m_StatGroups[m_CurrentGroup] || !m_StatItemViewObject || !m_ContentHolder || !m_StatList)
        return;
    for (const StatsList stat : *m_StatGroups[m_CurrentGroup]) {
        if (!m_StatList->GetStatMas(stat))
            continue; // a tab may list a stat the table does not have
        const Ref<Object> copy = Instantiate(m_StatItemViewObject, {.parent = m_ContentHolder});
        copy->SetActive(true);
        const Ref<StatItemView> view = copy->GetComponent<StatItemView>();
        if (!view)
            continue;
        const StatIcon definition = m_StatDefenition ? m_StatDefenition->GetDefinition(stat) : StatIcon{};
        view->SetIcon(definition.icon);
        view->SetName(ToUpper(definition.statShowName));
        // The handler keeps the stat and looks the entry up at the click, so no pointer into the
        // table is held between clicks.
        if (view->m_RaiseButton)
            view->m_RaiseButton->click.Add(this, [this, stat] {
                if (StatsMas* entry = m_StatList ? m_StatList->GetStatMas(stat) : nullptr)
                    RaiseStat(*entry);
            });
        // A row without a raise button is recorded as well, so its progress is still refreshed.
        m_Records.push_back({view, stat});
    }
}

void UpgradeManager::UpdateViews()
{
    for (const StatViewStruct& record : m_Records) {
        const StatsMas* entry = m_StatList ? m_StatList->GetStatMas(record.stat) : nullptr;
        if (!record.view || !entry)
            continue;
        const bool can = CanRaiseStat(*entry);
        // The first value belongs to 0 points, so a table of 6 values means 5 cells, and 2 spent
        // points set the progress to 2 of 5.
        record.view->SetMaxProgress(static_cast<int>(entry->values.size()) - 1);
        record.view->SetProgress(static_cast<float>(StatsManager::GetStat(entry->stat)));
        record.view->SetActivePlus(can);
        if (const Ref<Button> raise = record.view->m_RaiseButton) {
            raise->SetInteractable(can);
            if (const Ref<Image> graphic = raise->GetComponent<Image>())
                graphic->color = can ? m_ColorCanRaise : m_ColorCanNotRaise;
        }
    }
}

bool UpgradeManager::CanRaiseStat(const StatsMas& entry) const
{
    // The last index of the table is the limit: with 6 values a stat at 4 points can be raised and
    // one at 5 cannot.
    return StatsManager::GetStat(entry.stat) < static_cast<int>(entry.values.size()) - 1 &&
           PlayerInfoManager::UpgradePoints() > 0;
}

void UpgradeManager::RaiseStat(StatsMas& entry)
{
    // Checked here as well as in `UpdateViews`, so a press on a button that has not been refreshed
    // yet spends nothing.
    if (!CanRaiseStat(entry))
        return;
    const int spent = StatsManager::GetStat(entry.stat);
    if (const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance())
        counters->ChangeInfoValue(PlayerInfoType::UpgradePoints, -1);
    // Saved before the player updates: `SaveStat` also makes the registered `StatsManager` reload
    // its spent points, so the player's update finds them in place.
    StatsManager::SaveStat(entry.stat, spent + 1);
    if (m_PlayerInteractionsManager)
        if (const Ref<Player> player = m_PlayerInteractionsManager->Player())
            player->UpdateStats(true);
    // If taking the point called `OnSPvalueChange` at once, the rows were drawn with the old count
    // still in the profile; this call shows the new one.
    UpdateViews();
}

} // namespace Game
