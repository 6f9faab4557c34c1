/*
 * Runs the screens that sell the next player level and the next VIP level, along with labels that
 * follow the player's counters. On enabling, a screen fetches its managers through `Init`, fills
 * the cards for the current level and the two after it, and subscribes to gems and money. The
 * shared base switches the panels, shows the price and tells whether the maximum is reached; the
 * derived screens supply the price, the cards and the purchase, and fill the cards again
 * afterwards.
 */
#include "items/views/progress_views.h"

#include "core/widgets/ui_setters.h"

#include "core/localization/localization_manager.h"
#include "core/toolkit/strings_utility.h"
#include "core/widgets/game_item_view.h"
#include "items/catalogue/item_kinds.h"
#include "items/counters/level_manager.h"
#include "items/shop/shop_elements.h"
#include "items/shop/shop_manager.h"
#include "platform/base/text.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/toolkit/discrete_slider.h"

namespace Game {
namespace {

/// "MONEY BONUS: +30%", the number in orange.
std::string BonusText(std::string_view caption, float percent)
{
    // The whole caption, colon and trailing space included, goes to `Translate`, so rewording it
    // in a caller changes what is looked up. The percentage is printed as given, with no scaling.
    return fmt::format("{}<color=orange>+{}%</color>", Translate(caption), FormatFloat(percent));
}

} // namespace

REGISTER_CLASS(VipLevelView, Component);
REGISTER_CLASS(ProgressViewController, Component);
REGISTER_CLASS(LevelViewController, ProgressViewController);
REGISTER_CLASS(VipViewController, ProgressViewController);
REGISTER_CLASS(LevelUpedButton, Component);
REGISTER_CLASS(PlayerExperienceDisplay, PlayerInfoDisplayBase);
REGISTER_CLASS(PlayerVipLevelDisplay, PlayerInfoDisplayBase);

// A card

void VipLevelView::Describe(TypeInfo<VipLevelView>& type)
{
    type.Field("m_VipLevelLabel", &VipLevelView::m_VipLevelLabel)
        .Field("m_MoneyBonusLabel", &VipLevelView::m_MoneyBonusLabel)
        .Field("m_ExpBonusLabel", &VipLevelView::m_ExpBonusLabel)
        .Field("m_UnlockedItemsHolder", &VipLevelView::m_UnlockedItemsHolder)
        .Field("m_UnlockedItemsContent", &VipLevelView::m_UnlockedItemsContent);
}

void VipLevelView::SetVipLevel(const std::string& text)
{
    SetLabel(m_VipLevelLabel, ToUpper(text));
}

void VipLevelView::SetMoneyBonus(const std::string& text)
{
    SetLabelInLanguageFont(m_MoneyBonusLabel, text);
}

void VipLevelView::SetExpBonus(const std::string& text)
{
    SetLabelInLanguageFont(m_ExpBonusLabel, text);
}

void VipLevelView::ActivateUnlockItem(bool value)
{
    ShowObject(m_UnlockedItemsHolder, value);
}

void VipLevelView::ShowUnlocked(const std::vector<Ref<ShopItem>>& items, const Ref<Object>& iconPrototype)
{
    // An empty list hides the holder and leaves the old icons beneath it; they are removed the
    // next time there is something to show.
    ActivateUnlockItem(!items.empty());
    if (items.empty() || !m_UnlockedItemsContent || !iconPrototype)
        return;
    for (const Ref<Object>& old : m_UnlockedItemsContent->Children()) {
        // Hidden at once, so the old icons do not mix with the new ones while they wait to be
        // destroyed.
        old->SetActive(false);
        Destroy(old);
    }
    for (const Ref<ShopItem>& entry : items) {
        // An entry may be null or carry no item; neither gets an icon.
        const Ref<GameItem> item = entry ? entry->GameItem() : Ref<GameItem>();
        if (!item)
            continue;
        const Ref<Object> icon = Instantiate(iconPrototype, {.parent = m_UnlockedItemsContent});
        icon->SetActive(true);
        const Ref<GameItemView> view = icon->GetComponent<GameItemView>();
        // The image named by the view comes first; a prototype without a `GameItemView`, or whose
        // view names no image, falls back to the one found by search.
        if (const Ref<Image> image = view && view->m_Icon ? view->m_Icon : icon->GetComponentInChildren<Image>())
            ShowItemIcon(item->ShopVariables.ItemIcon, *image);
    }
}

// Both screens

void ProgressViewController::Describe(TypeInfo<ProgressViewController>& type)
{
    type.Field("m_VipRaisePanel", &ProgressViewController::m_VipRaisePanel)
        .Field("m_VipMaxPanel", &ProgressViewController::m_VipMaxPanel)
        .Field("m_UpgradeButtonHolder", &ProgressViewController::m_UpgradeButtonHolder)
        .Field("m_UpgradeButton", &ProgressViewController::m_UpgradeButton)
        .Field("m_UpgradeCostLabel", &ProgressViewController::m_UpgradeCostLabel)
        .Field("m_GemIconId", &ProgressViewController::m_GemIconId)
        .Field("m_MoneyIconId", &ProgressViewController::m_MoneyIconId)
        .Field("m_CurrentVipView", &ProgressViewController::m_CurrentVipView)
        .Field("m_NextVipView", &ProgressViewController::m_NextVipView)
        .Field("m_AfterNextVipView", &ProgressViewController::m_AfterNextVipView)
        .Field("m_GameItemViewObject", &ProgressViewController::m_GameItemViewObject)
        .Method("Upgrade", &ProgressViewController::Upgrade);
}

void ProgressViewController::OnEnable()
{
    // `Init` has to come first, because it sets the manager that `SetupViews` and the
    // subscriptions below rely on.
    Init();
    SetupViews();
    if (m_PlayerInfoManager) {
        m_PlayerInfoManager->AddOnValueChangedEvent(PlayerInfoType::Gems, this,
                                                    &ProgressViewController::GemChangeHandler);
        m_PlayerInfoManager->AddOnValueChangedEvent(PlayerInfoType::Money, this,
                                                    &ProgressViewController::ManiyChangeHandler);
    }
}

void ProgressViewController::OnDisable()
{
    // Works on the manager that `Init` stored, the same one the handlers were added to, and does
    // nothing if there was none.
    if (!m_PlayerInfoManager)
        return;
    m_PlayerInfoManager->RemoveOnValueChangedEvent(PlayerInfoType::Gems, this,
                                                   &ProgressViewController::GemChangeHandler);
    m_PlayerInfoManager->RemoveOnValueChangedEvent(PlayerInfoType::Money, this,
                                                   &ProgressViewController::ManiyChangeHandler);
}

bool ProgressViewController::ShowMaximum(int value, PlayerInfoType counter)
{
    // All three are hidden up front, so a caller that stops early or has nothing to sell leaves no
    // panel or button from the previous state on show.
    ShowObject(m_VipRaisePanel, false);
    ShowObject(m_VipMaxPanel, false);
    ShowObject(m_UpgradeButtonHolder, false);
    // The manager is used without a check, so callers test `IsInitialized` first. A value above
    // the maximum counts as reaching it.
    const bool atMaximum = value >= m_PlayerInfoManager->GetMaxValue(counter);
    ShowObject(m_VipMaxPanel, atMaximum);
    return atMaximum;
}

void ProgressViewController::ShowCost(int cost, bool inGems, bool affordable)
{
    SetLabel(m_UpgradeCostLabel,
             fmt::format("{} {}", StringsUtility::FormatNumber(cost), inGems ? m_GemIconId : m_MoneyIconId));
    // A price the player cannot pay is still shown; just the button is disabled.
    if (m_UpgradeButton)
        m_UpgradeButton->SetInteractable(affordable);
    ShowObject(m_UpgradeButtonHolder, true);
}

// The level screen

void LevelViewController::Describe(TypeInfo<LevelViewController>& type)
{
    type.Field("m_InGemCost", &LevelViewController::m_InGemCost).Field("m_ExpCost", &LevelViewController::m_ExpCost);
}

void LevelViewController::Init()
{
    m_PlayerInfoManager = PlayerInfoManager::Instance();
    m_LevelManager = LevelManager::Instance();
    m_ShopManager = ShopManager::Instance();
}

bool LevelViewController::IsInitialized() const
{
    // All three managers are needed; while one is missing, `SetupViews` and `Upgrade` return
    // without touching the screen.
    return m_PlayerInfoManager && m_LevelManager && m_ShopManager;
}

bool LevelViewController::CanBuyUpgarde(int cost) const
{
    // A balance equal to the cost is enough.
    return (m_InGemCost ? PlayerInfoManager::Gems() : PlayerInfoManager::Money()) >= cost;
}

void LevelViewController::FillVipView(const Ref<VipLevelView>& view, int level)
{
    if (view)
        view->SetVipLevel(std::to_string(level));
}

void LevelViewController::SetupViews()
{
    // The order matters: `ShowMaximum` may run only once the managers are known to exist. At the
    // maximum it leaves its own panel on show and there are no cards to fill.
    if (!IsInitialized() || ShowMaximum(PlayerInfoManager::Level(), PlayerInfoType::LvL))
        return;
    const int level = PlayerInfoManager::Level();
    const int maximum = m_PlayerInfoManager->GetMaxValue(PlayerInfoType::LvL);
    // `Upgrade` derives its price from the same figure, so the amount shown and the amount charged
    // agree as long as that figure stands.
    const int cost = GetUpgradeCost(m_LevelManager->ExpForNextLevel);
    ShowCost(cost, m_InGemCost, CanBuyUpgarde(cost));
    FillVipView(m_CurrentVipView, level);
    FillVipView(m_NextVipView, level + 1);
    if (m_NextVipView)
        m_NextVipView->SetMoneyBonus("SP: <color=orange>+1</color>");
    std::vector<Ref<ShopItem>> unlocked;
    m_ShopManager->GetShopItemsByLevel(unlocked, level + 1);
    if (m_NextVipView)
        m_NextVipView->ShowUnlocked(unlocked, m_GameItemViewObject);
    if (m_AfterNextVipView) {
        // At level 9 of 10 the next card is already the last, so the card for 11 is hidden; at
        // level 8 it shows 10.
        m_AfterNextVipView->GetObject().SetActive(level + 2 <= maximum);
        FillVipView(m_AfterNextVipView, level + 2);
    }
    ShowObject(m_VipRaisePanel, true);
}

void LevelViewController::Upgrade()
{
    if (!IsInitialized() || PlayerInfoManager::Level() >= m_PlayerInfoManager->GetMaxValue(PlayerInfoType::LvL))
        return;
    // Kept in a local, so the price and the experience granted rest on one figure even if it
    // changes during the purchase.
    const int experience = m_LevelManager->ExpForNextLevel;
    const int cost = GetUpgradeCost(experience);
    if (!CanBuyUpgarde(cost))
        return;
    if (m_InGemCost) {
        // Both calls take the cost negated: a cost of 50 passes -50 to the balance and -50 to the
        // spending record.
        m_PlayerInfoManager->ChangeInfoValue(PlayerInfoType::Gems, -cost, false);
        m_PlayerInfoManager->AddSpendGems(-cost);
    } else {
        m_PlayerInfoManager->ChangeInfoValue(PlayerInfoType::Money, -cost, false);
        m_PlayerInfoManager->AddSpendMoney(-cost);
    }
    // The whole of `ExpForNextLevel` is granted; experience the player already has is not
    // subtracted here.
    m_LevelManager->AddExperience(experience, false);
    // The level, the next price and the balance may all have changed, so the screen is worked out
    // afresh.
    SetupViews();
}

// The VIP screen

void VipViewController::Describe(TypeInfo<VipViewController>& type)
{
    type.Field("m_VipsGameItems", &VipViewController::m_VipsGameItems);
}

void VipViewController::Init()
{
    m_PlayerInfoManager = PlayerInfoManager::Instance();
    m_ShopManager = ShopManager::Instance();
}

bool VipViewController::IsInitialized() const
{
    return m_PlayerInfoManager && m_ShopManager;
}

void VipViewController::FillVipView(const Ref<VipLevelView>& view, int vipLevel)
{
    if (!view || !m_PlayerInfoManager)
        return;
    view->SetVipLevel(std::to_string(vipLevel));
    // The bonus is asked for at the card's level, not the player's, so neighbouring cards can show
    // different numbers.
    view->SetMoneyBonus(BonusText("MONEY BONUS: ", m_PlayerInfoManager->GetVipMult(PlayerInfoType::Money, vipLevel)));
    view->SetExpBonus(BonusText("EXP BONUS: ", m_PlayerInfoManager->GetVipMult(PlayerInfoType::Experience, vipLevel)));
}

void VipViewController::SetupViews()
{
    if (!IsInitialized() || ShowMaximum(PlayerInfoManager::VipLevel(), PlayerInfoType::VipLvL))
        return;
    const int vip = PlayerInfoManager::VipLevel();
    const int maximum = m_PlayerInfoManager->GetMaxValue(PlayerInfoType::VipLvL);
    // The list is indexed by the VIP level being sold: at level 2 the offer is entry 3. A list
    // that is too short gives no item.
    const Ref<GameItemBonus> item =
        vip + 1 < static_cast<int>(m_VipsGameItems.size()) ? m_VipsGameItems[vip + 1] : nullptr;
    // Without an item the button stays hidden, as `ShowMaximum` left it, while the cards are still
    // filled.
    if (item)
        ShowCost(item->ShopVariables.price, item->ShopVariables.gemPrice, m_ShopManager->EnoughMoneyToBuyItem(*item));
    FillVipView(m_CurrentVipView, vip);
    FillVipView(m_NextVipView, vip + 1);
    std::vector<Ref<ShopItem>> unlocked;
    m_ShopManager->GetShopItemsByVip(unlocked, vip + 1);
    if (m_NextVipView)
        m_NextVipView->ShowUnlocked(unlocked, m_GameItemViewObject);
    if (m_AfterNextVipView) {
        // With a maximum of 5, level 4 hides this card because 6 does not exist, and level 3 shows
        // it for 5.
        m_AfterNextVipView->GetObject().SetActive(vip + 2 <= maximum);
        FillVipView(m_AfterNextVipView, vip + 2);
    }
    ShowObject(m_VipRaisePanel, true);
}

void VipViewController::Upgrade()
{
    if (!IsInitialized())
        return;
    const int vip = PlayerInfoManager::VipLevel();
    const int maximum = m_PlayerInfoManager->GetMaxValue(PlayerInfoType::VipLvL);
    // At the maximum the index stays on the current level instead of stepping past it, and the
    // condition below then rules out a purchase.
    const int index = vip < maximum ? vip + 1 : vip;
    const Ref<GameItemBonus> item = index < static_cast<int>(m_VipsGameItems.size()) ? m_VipsGameItems[index] : nullptr;
    // This method changes no counter itself; charging the player and raising the level rest with
    // `Buy`.
    if (item && vip < maximum && m_ShopManager->EnoughMoneyToBuyItem(*item))
        m_ShopManager->Buy(item, 0);
    // Runs even when nothing was bought, unlike the level screen, which returns before its refresh
    // when the player cannot pay.
    SetupViews();
}

// The labels

void LevelUpedButton::Describe(TypeInfo<LevelUpedButton>&) {}

void LevelUpedButton::OnCreate()
{
    Subscribe();
}

void LevelUpedButton::OnStart()
{
    Subscribe();
}

void LevelUpedButton::Subscribe()
{
    // A HUD made before the counters waits for its first frame, when they exist.
    const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance();
    // Creation and start both call this, and the flag keeps the handler from being added twice.
    if (subscribed || !counters)
        return;
    subscribed = true;
    // The subscription does not follow enabling and disabling: `Activator` switches off the
    // button's own object, and a handler removed at that moment could not bring it back when
    // points arrive.
    counters->AddOnValueChangedEvent(PlayerInfoType::UpgradePoints, this, &LevelUpedButton::Activator);
    Activator(PlayerInfoManager::UpgradePoints());
}

void LevelUpedButton::Activator(int points)
{
    GetObject().SetActive(points > 0);
}

void PlayerExperienceDisplay::Describe(TypeInfo<PlayerExperienceDisplay>& type)
{
    type.Field("SliderLink", &PlayerExperienceDisplay::SliderLink)
        .Field("TextLink", &PlayerExperienceDisplay::TextLink);
}

void PlayerExperienceDisplay::Display()
{
    const Ref<LevelManager> levels = LevelManager::Instance();
    const int next = levels ? levels->ExpForNextLevel : 0;
    SetLabel(TextLink,
             fmt::format("{}/{}", StringsUtility::FormatNumber(InfoValue), StringsUtility::FormatNumber(next)));
    if (SliderLink) {
        // At least 1, so the slider keeps a range when there is no level manager or the next level
        // needs 0. With 250 of 1000 experience the maximum is 1000 and the value 250.
        SliderLink->SetMaxValue(static_cast<float>(std::max(next, 1)));
        SliderLink->SetValue(static_cast<float>(InfoValue));
    }
}

void PlayerVipLevelDisplay::Describe(TypeInfo<PlayerVipLevelDisplay>& type)
{
    type.Field("ImageLink", &PlayerVipLevelDisplay::ImageLink);
}

} // namespace Game
