/*
 * Shows the popup for a quest's reward and the one that offers an item at a discount. Show and
 * ShowBuyItemPanel fill the same rows and end in Open, which pauses the game, shows the panel and
 * plays a sound; Confirm hides the panel and gives the pause back. The flag timeWasFreezed records
 * that the popup has a part in the pause, and Pause and OnFrame act on it. The buy button's
 * handlers are cleared before each filling, so they belong to the current offer.
 */
#include "quests/views/qwest_complete_view_controller.h"

#include "character/managers/player_interactions_manager.h"
#include "core/sound/point_sound_manager.h"
#include "core/sound/type_of_sound.h"
#include "core/toolkit/gameplay_utils.h"
#include "core/toolkit/strings_utility.h"
#include "core/widgets/bonus_info_primitive.h"
#include "items/catalogue/game_item.h"
#include "items/catalogue/items_manager.h"
#include "items/counters/player_info_manager.h"
#include "items/shop/shop_manager.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/image.h"
#include "quests/dialogs/dialog_manager.h"
#include "quests/rewards/reward_rows.h"
#include "quests/rewards/universal_reward.h"
#include "quests/timed/start_spontaious_quest.h"
#include "shell/hud/ui_game.h"

namespace Game {

REGISTER_CLASS(QwestCompleteViewController, Component);

namespace {

constexpr float carGemsToMoney = 500;     ///< a gem-priced car's offer, in money per gem
constexpr float weaponGemsToMoney = 2000; ///< and a weapon's

Ref<GameItem> CatalogueItem(int id)
{
    const Ref<ItemsManager> items = ItemsManager::Instance();
    return items ? items->GetItem(id) : nullptr;
}

void PlayFanfare()
{
    // Heard over the pause, which mutes the world's sounds.
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (PointSoundManager::HasInstance())
        PointSoundManager::Instance()->PlaySoundDespitePause(
            interactions ? interactions->GetPlayerPosition() : Vector3(), TypeOfSound::GetAchievment);
}

bool DialogHoldsPause()
{
    return DialogManager::HasInstance() && DialogManager::Instance()->IsShowing();
}

} // namespace

void QwestCompleteViewController::Describe(TypeInfo<QwestCompleteViewController>& type)
{
    type.Field("m_ViewPanel", &QwestCompleteViewController::m_ViewPanel)
        .Field("m_RewardContent", &QwestCompleteViewController::m_RewardContent)
        .Field("m_InfoPrimitiveMoneyObject", &QwestCompleteViewController::m_InfoPrimitiveMoneyObject)
        .Field("m_InfoPrimitiveGemObject", &QwestCompleteViewController::m_InfoPrimitiveGemObject)
        .Field("m_InfoPrimitiveItemObject", &QwestCompleteViewController::m_InfoPrimitiveItemObject)
        .Field("m_InfoPrimitiveEXPObject", &QwestCompleteViewController::m_InfoPrimitiveEXPObject)
        .Field("m_InfoPrimitiveMessage", &QwestCompleteViewController::m_InfoPrimitiveMessage)
        .Field("buyButton", &QwestCompleteViewController::buyButton)
        .Method("Confirm", &QwestCompleteViewController::Confirm)
        .Method("ActivatePanel", &QwestCompleteViewController::ActivatePanel)
        .Property("IsOpen", [](const QwestCompleteViewController& popup) {
            return popup.m_ViewPanel && popup.m_ViewPanel->IsActive();
        });
}

bool QwestCompleteViewController::IsOpen()
{
    const Ref<UIGame> hud = UIGame::Instance();
    const Ref<QwestCompleteViewController> popup = hud ? hud->questCompleteUI : nullptr;
    // A missing HUD, popup or panel counts as closed.
    return popup && popup->m_ViewPanel && popup->m_ViewPanel->IsActive();
}

void QwestCompleteViewController::Show(const UniversalReward& reward)
{
    if (!reward.IsHaveReward())
        return;
    // Every showing starts without the offer's button, which only the offer brings back.
    ClearBuyButton();
    FillReward(reward);
    if (m_RewardContent && m_RewardContent->ChildCount() == 0)
        return; // a change of relations alone is not shown
    Open();
}

void QwestCompleteViewController::Open()
{
    Pause(true);
    ActivatePanel(true);
    PlayFanfare();
}

RewardRows QwestCompleteViewController::Rows() const
{
    return {m_RewardContent, m_InfoPrimitiveMoneyObject, m_InfoPrimitiveGemObject, m_InfoPrimitiveItemObject,
            m_InfoPrimitiveEXPObject};
}

void QwestCompleteViewController::FillReward(const UniversalReward& reward)
{
    Rows().Fill(reward, RewardRows::ItemLabel::Name);
}

BuyItemReward& QwestCompleteViewController::ChangeBuyItemRewardPrice(BuyItemReward& reward) const
{
    // An id that the catalogue does not know leaves the reward's price as it was.
    const Ref<GameItem> item = CatalogueItem(reward.takeRewardId());
    if (!item)
        return reward;
    const float discount = StartSpontaiousQuest::HasInstance() ? StartSpontaiousQuest::Instance()->discountValue : 0.3f;
    // Rounded before gems become money: a car for 7 gems at 0.3 gives 2.1, so 2 gems, so 1000
    // money. A weapon for 50 gems gives 15 gems, so 30000 money.
    float price = std::nearbyint(static_cast<float>(item->ShopVariables.price) * discount);
    if (item->ShopVariables.gemPrice)
        price *= reward.rewardIsACarNotAWeapon ? carGemsToMoney : weaponGemsToMoney;
    // Worked out from the catalogue price, not from the old value here, so showing an offer again
    // does not discount it twice.
    reward.price = static_cast<int>(price);
    return reward;
}

void QwestCompleteViewController::ShowBuyItemPanel(const std::string& headerMessage, BuyItemReward& reward)
{
    if (!reward.IsHaveBuyReward())
        return;
    // Looked up once and held, so that the rows and the price speak of the same item.
    const Ref<GameItem> item = CatalogueItem(reward.takeRewardId());
    if (!item)
        return;
    ChangeBuyItemRewardPrice(reward);
    // Takes off the handlers of an earlier offer; left on, one click would buy that item too.
    ClearBuyButton();
    const RewardRows rows = Rows();
    rows.Clear();
    rows.Add(m_InfoPrimitiveMessage, headerMessage);
    if (const Ref<BonusInfoPrimitive> row = rows.Add(m_InfoPrimitiveItemObject, item->ShopVariables.Name))
        if (row->m_Icon)
            ShowItemIcon(item->ShopVariables.ItemIcon, *row->m_Icon);
    if (ShopManager::BoughtAlredy(*item)) {
        // The popup opens in each of the three cases, but only an affordable item that is not
        // owned gets the button.
        rows.Add(m_InfoPrimitiveMessage, "Looks like you have bought it already");
    } else if (PlayerInfoManager::Money() >= reward.price) {
        // Having exactly the price is enough: with 7500 money an offer of 7500 can be bought, with
        // 7499 it is refused.
        rows.Add(m_InfoPrimitiveMessage,
                 fmt::format("The price is {}. Wanna buy it?", StringsUtility::FormatNumber(reward.price)));
        if (buyButton) {
            buyButton->GetObject().SetActive(true);
            // The click comes after this method has returned, when the caller's reward may be
            // changed or gone, so the handler keeps its own copy.
            const BuyItemReward offer = reward;
            buyButton->click.Add(this, [offer] { offer.BuyItem(); });
            // The button goes after one click, so the offer cannot be bought twice; the popup
            // stays until Confirm.
            buyButton->click.Add(this, [this] {
                if (buyButton)
                    buyButton->GetObject().SetActive(false);
            });
        }
    } else {
        rows.Add(m_InfoPrimitiveMessage, "You have not enough money, man!");
    }
    Open();
}

void QwestCompleteViewController::Pause(bool pause)
{
    // A dialog open at the same time shares the pause, so that closing it leaves the game standing.
    if (pause) {
        // The popup takes a part in the pause if it paused the game itself or if a dialog holds
        // the pause. When something else had paused the game, the flag stays as it was, so closing
        // the popup does not resume what it never stopped.
        if (!GameplayUtils::OnPause()) {
            GameplayUtils::PauseGame();
            timeWasFreezed = true;
        } else if (DialogHoldsPause()) {
            timeWasFreezed = true;
        }
        return;
    }
    // The flag is cleared as it is read, so a second Confirm, or one without a part in the pause,
    // changes nothing.
    if (!std::exchange(timeWasFreezed, false))
        return;
    if (!DialogHoldsPause())
        GameplayUtils::ResumeGame();
}

void QwestCompleteViewController::Confirm()
{
    // Hiding the panel and releasing the pause belong together; ActivatePanel alone leaves the
    // pause in place.
    ActivatePanel(false);
    Pause(false);
}

void QwestCompleteViewController::ActivatePanel(bool show)
{
    if (m_ViewPanel)
        m_ViewPanel->SetActive(show);
}

void QwestCompleteViewController::ClearBuyButton()
{
    if (!buyButton)
        return;
    // Removes only what was added under this popup, before the button is hidden.
    buyButton->click.RemoveAll(this);
    buyButton->GetObject().SetActive(false);
}

void QwestCompleteViewController::OnFrame()
{
    // If something else resumes the game while the popup still has its part in the pause, the game
    // is paused again here. Pause clears the flag before it resumes, so Confirm is not undone.
    if (timeWasFreezed && !GameplayUtils::OnPause())
        GameplayUtils::PauseGame();
}

} // namespace Game
