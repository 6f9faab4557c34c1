// The pop-up that shows what a finished quest pays, and after a phone-call quest its purchase offer.
#pragma once

#include "core/game.h"

namespace Platform {
class Button;
}

namespace Game {

class BonusInfoPrimitive;
struct BuyItemReward;
struct RewardRows;
struct UniversalReward;

/// The HUD's `questCompleteUI`. It pauses the game while it is open; a dialog open at the same time shares the pause,
/// and the game runs again once both are closed.
class QwestCompleteViewController : public Component {
public:
    static void Describe(TypeInfo<QwestCompleteViewController>& type);
    /// Whether the HUD's pop-up is showing.
    static bool IsOpen();

    /// Nothing for a reward without content.
    void Show(const UniversalReward& reward);
    void ShowBuyItemPanel(const std::string& headerMessage, BuyItemReward& reward);
    BuyItemReward& ChangeBuyItemRewardPrice(BuyItemReward& reward) const;
    void FillReward(const UniversalReward& reward);
    void Pause(bool pause);
    /// The OK button.
    void Confirm();
    void ActivatePanel(bool show);
    void ClearBuyButton();

    Ref<Object> m_ViewPanel;
    Ref<Object> m_RewardContent;
    Ref<BonusInfoPrimitive> m_InfoPrimitiveMoneyObject;
    Ref<BonusInfoPrimitive> m_InfoPrimitiveGemObject;
    Ref<BonusInfoPrimitive> m_InfoPrimitiveItemObject;
    Ref<BonusInfoPrimitive> m_InfoPrimitiveEXPObject;
    Ref<BonusInfoPrimitive> m_InfoPrimitiveMessage;
    Ref<Button> buyButton;

private:
    void OnFrame() override;
    RewardRows Rows() const;
    void Open();

    bool timeWasFreezed = false;
};

} // namespace Game
