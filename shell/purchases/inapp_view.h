// The in-app store screen: a free-gems record for an advert, then one record per gem pack.
#pragma once

#include "core/game.h"
#include "shell/purchases/iap_manager.h"

namespace Platform {
class AudioClip;
class Button;
class Image;
class Text;
} // namespace Platform

namespace Game {

class PresentationUIComponent;

/// One record of the store: a picture, how many gems, a price, and a buy button.
class InAppView : public Component {
public:
    static void Describe(TypeInfo<InAppView>& type);

    void SetActivationDelay(float value);
    void SetCount(const std::string& value);
    void SetBonusCount(const std::string& value);
    void SetActiveBonusLabel(bool value);
    void SetIcon(Ref<Sprite> value);
    void SetPrice(const std::string& value);
    void SetActivePriceLabel(bool value);
    void SetInteractable(bool value);
    void BuyClick() { OnBuyClick(); }

    BoundEvent<> OnBuyClick;
    Ref<Text> m_CountLabel;
    Ref<Text> m_PriceLabel;
    Ref<Text> m_BonusLabel;
    Ref<Image> m_Icon;
    Ref<Button> m_BuyButton;
    Ref<PresentationUIComponent> m_Presenter;
    Ref<Object> m_Content;
    Ref<Object> m_ActiveWrapper;   ///< shown while it can be bought
    Ref<Object> m_UnactiveWrapper; ///< shown while it cannot
};

/// Builds the store's records each time it is enabled, and greys out the free-gems record while no advert is ready.
class InappViewController : public Component {
public:
    static void Describe(TypeInfo<InappViewController>& type);

    void CreateView();
    bool RewardAvailable() const;
    void ShowReward();
    void Refresh(bool any);

    Ref<IAPKorvelManager> m_InappsManager;
    Ref<AudioClip> m_AudioClick;
    Ref<InAppView> m_ViewObject;       ///< the template of a pack
    Ref<InAppView> m_RewardViewObject; ///< the template of the free gems
    Ref<Object> m_RecordsHolder;
    float m_DelayRewardCheck = 1; ///< seconds of real time

private:
    void OnEnable() override;
    void OnFrame() override;

    void PlayClick() const;

    float m_LastCheckTime = 0;
    bool m_RewardReady = false;
    std::vector<Ref<InAppView>> m_Records;
    Ref<InAppView> m_RewardRecord;
};

} // namespace Game
