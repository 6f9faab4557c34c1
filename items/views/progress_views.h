// The screens that sell progress, the next player level and the next VIP level, with three level cards each, and
// the labels and button that follow the experience, the VIP level and the upgrade points.
#pragma once

#include "items/views/player_info_display.h"

namespace Platform {
class Button;
class Image;
} // namespace Platform

namespace Game {

class DiscreteSlider;
class GameItemBonus;
class LevelManager;
class ShopItem;
class ShopManager;

/// One level card: its number, what it adds, and the items it unlocks.
class VipLevelView : public Component {
public:
    static void Describe(TypeInfo<VipLevelView>& type);

    void SetVipLevel(const std::string& text);
    void SetMoneyBonus(const std::string& text);
    void SetExpBonus(const std::string& text);
    void ActivateUnlockItem(bool value);
    Ref<Object> GetUnlockItemsContent() const { return m_UnlockedItemsContent; }
    /// Empties the card's unlocked items and shows one icon for each.
    void ShowUnlocked(const std::vector<Ref<ShopItem>>& items, const Ref<Object>& iconPrototype);

    Ref<Text> m_VipLevelLabel;
    Ref<Text> m_MoneyBonusLabel;
    Ref<Text> m_ExpBonusLabel;
    Ref<Object> m_UnlockedItemsHolder;
    Ref<Object> m_UnlockedItemsContent;
};

/// What both screens share: the panels, the price and the three cards, redrawn whenever money or gems change.
class ProgressViewController : public Component {
public:
    static void Describe(TypeInfo<ProgressViewController>& type);

    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetupViews() = 0;
    virtual void Upgrade() = 0;
    void GemChangeHandler(int) { SetupViews(); }
    void ManiyChangeHandler(int) { SetupViews(); }

    Ref<Object> m_VipRaisePanel;
    Ref<Object> m_VipMaxPanel;
    Ref<Object> m_UpgradeButtonHolder;
    Ref<Button> m_UpgradeButton;
    Ref<Text> m_UpgradeCostLabel;
    std::string m_GemIconId = "<icon=gem>";
    std::string m_MoneyIconId = "<icon=money>";
    Ref<VipLevelView> m_CurrentVipView, m_NextVipView, m_AfterNextVipView;
    Ref<Object> m_GameItemViewObject; ///< an icon of an unlocked item
    Ref<PlayerInfoManager> m_PlayerInfoManager;
    Ref<ShopManager> m_ShopManager;

protected:
    /// Hides both panels and the buy button; true when the counter's value is its maximum, whose panel then shows.
    bool ShowMaximum(int value, PlayerInfoType counter);
    void ShowCost(int cost, bool inGems, bool affordable);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Sells the next player level, priced by the experience it skips.
class LevelViewController : public ProgressViewController {
public:
    static void Describe(TypeInfo<LevelViewController>& type);

    void Init() override;
    bool IsInitialized() const override;
    void SetupViews() override;
    int GetUpgradeCost(int experience) const { return experience * m_ExpCost; }
    bool CanBuyUpgarde(int cost) const;
    void FillVipView(const Ref<VipLevelView>& view, int level);
    void Upgrade() override;

    bool m_InGemCost = false;
    int m_ExpCost = 1; ///< for one point of experience
    Ref<LevelManager> m_LevelManager;
};

/// Sells the next VIP level as the shop's VIP bonus item of that level.
class VipViewController : public ProgressViewController {
public:
    static void Describe(TypeInfo<VipViewController>& type);

    void Init() override;
    bool IsInitialized() const override;
    void SetupViews() override;
    void FillVipView(const Ref<VipLevelView>& view, int vipLevel);
    void Upgrade() override;

    std::vector<Ref<GameItemBonus>> m_VipsGameItems; ///< the item at v gives VIP level v
};

/// Shown while upgrade points wait to be spent.
class LevelUpedButton : public Component {
public:
    static void Describe(TypeInfo<LevelUpedButton>& type);

    void Activator(int points);

private:
    void OnCreate() override;
    void OnStart() override;
    void Subscribe();

    bool subscribed = false;
};

/// The experience against the next level's threshold, as a text and a slider.
class PlayerExperienceDisplay : public PlayerInfoDisplayBase {
public:
    static void Describe(TypeInfo<PlayerExperienceDisplay>& type);

    PlayerInfoType GetInfoType() const override { return PlayerInfoType::Experience; }
    void Display() override;

    Ref<DiscreteSlider> SliderLink;
    Ref<Text> TextLink;
};

/// Follows the VIP level, and draws nothing.
class PlayerVipLevelDisplay : public PlayerInfoDisplayBase {
public:
    static void Describe(TypeInfo<PlayerVipLevelDisplay>& type);

    PlayerInfoType GetInfoType() const override { return PlayerInfoType::VipLvL; }
    void Display() override {}

    Ref<Image> ImageLink;
};

} // namespace Game
