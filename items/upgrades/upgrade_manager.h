// The upgrade screen: the upgradeable stats in tabs, one row each with its icon, name, progress cells and a raise
// button that spends an upgrade point on it.
#pragma once

#include "core/toolkit/base_list_scriptable.h"
#include "items/stats/stats_manager.h"

namespace Platform {
class Button;
class Image;
class Sprite;
class Text;
} // namespace Platform

namespace Game {

class DiscreteSlider;
class PlayerInteractionsManager;
class StatIconList;
class TabViewButton;
class TabViewController;

/// One tab of the upgrade screen: the stats it lists, and its icon.
class UpgradeGroup : public BaseListScriptable<StatsList> {
public:
    static void Describe(TypeInfo<UpgradeGroup>& type);

    Ref<Sprite> m_Icon;
};

/// One row of the upgrade screen.
class StatItemView : public Component {
public:
    static void Describe(TypeInfo<StatItemView>& type);

    void SetIcon(Ref<Sprite> sprite);
    void SetName(const std::string& text);
    void SetColorPlus(Color color);
    void SetMaxProgress(int cells);
    void SetProgress(float value);
    void SetActivePlus(bool value);

    Ref<Image> m_Icon;
    Ref<DiscreteSlider> m_ProgressBar;
    Ref<Text> m_NameLabel;
    Ref<Image> m_PlusBackground;
    Ref<Button> m_RaiseButton;
};

/// A tab button of a stat group.
class StatGroupButton : public Component {
public:
    static void Describe(TypeInfo<StatGroupButton>& type);

    void SetIcon(Ref<Sprite> sprite);

    Ref<Image> m_Icon;
    Ref<Button> m_Button;
    Ref<Image> m_Background;
};

class UpgradeManager : public Component {
public:
    static void Describe(TypeInfo<UpgradeManager>& type);

    void Init();
    void InitTabButtons();
    void SetGroup(int index);
    void CreateView();
    void UpdateViews();
    void OnSPvalueChange(int) { UpdateViews(); }
    bool CanRaiseStat(const StatsMas& entry) const;
    void RaiseStat(StatsMas& entry);

    Color m_ColorCanRaise = Color::white;
    Color m_ColorCanNotRaise{1, 1, 1, 0.3f};
    std::vector<Ref<UpgradeGroup>> m_StatGroups;
    Ref<StatIconList> m_StatDefenition;
    Ref<UpgradeList> m_StatList;
    Ref<TabViewController> m_TabController;
    Ref<Object> m_TabViewButtonPrototype; ///< carries a `TabViewButton`
    Ref<Object> m_TabButtonHolder;
    Ref<Object> m_ContentHolder;
    Ref<Object> m_StatItemViewObject; ///< carries a `StatItemView`

private:
    struct StatViewStruct {
        Ref<StatItemView> view;
        StatsList stat = StatsList::none;
    };

    void OnEnable() override;
    void OnDisable() override;
    static void Clear(const Ref<Object>& holder);

    Ref<PlayerInteractionsManager> m_PlayerInteractionsManager;
    std::vector<StatViewStruct> m_Records;
    int m_CurrentGroup = 0;
};

} // namespace Game
