/*
 * Builds the store screen and keeps its free-gems record in step with the adverts. Enabling the
 * screen throws away the old records and makes new ones from two templates, with prices read from
 * the shared product table. A click on a pack goes to IAPController::Buy, and a click on the free
 * gems goes to HelpfullAdsManager. Each frame passes the stored advert state on to the free-gems
 * record. Prices are read only while the records are built, so a later answer from the store shows
 * after the next build.
 */
#include "shell/purchases/inapp_view.h"

#include "core/sound/sound_manager.h"
#include "core/toolkit/extension_methods.h"
#include "platform/base/text.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/adverts/helpfull_ads_manager.h"
#include "shell/toolkit/presentation.h"

namespace Game {

REGISTER_CLASS(InAppView, Component);
REGISTER_CLASS(InappViewController, Component);

namespace {

// Empty references are skipped here and in the setters below, so a template may leave out parts it
// does not need.
void Show(const Ref<Object>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

// Switches the label's whole object, not just its text.
void Show(const Ref<Text>& label, bool shown)
{
    if (label)
        label->GetObject().SetActive(shown);
}

/// Packs come one after another, after the free gems.
constexpr float FirstPackDelay = 0.3f;
constexpr float PackDelayStep = 0.2f;

} // namespace

void InAppView::Describe(TypeInfo<InAppView>& type)
{
    type.Field("OnBuyClick", &InAppView::OnBuyClick)
        .Field("m_CountLabel", &InAppView::m_CountLabel)
        .Field("m_PriceLabel", &InAppView::m_PriceLabel)
        .Field("m_BonusLabel", &InAppView::m_BonusLabel)
        .Field("m_Icon", &InAppView::m_Icon)
        .Field("m_BuyButton", &InAppView::m_BuyButton)
        .Field("m_Presenter", &InAppView::m_Presenter)
        .Field("m_Content", &InAppView::m_Content)
        .Field("m_ActiveWrapper", &InAppView::m_ActiveWrapper)
        .Field("m_UnactiveWrapper", &InAppView::m_UnactiveWrapper)
        .Method("BuyClick", &InAppView::BuyClick);
}

void InAppView::SetActivationDelay(float value)
{
    if (m_Presenter)
        m_Presenter->SetActivationDelay(value);
}

void InAppView::SetCount(const std::string& value)
{
    if (m_CountLabel)
        m_CountLabel->SetText(value);
}

void InAppView::SetBonusCount(const std::string& value)
{
    if (m_BonusLabel)
        m_BonusLabel->SetText(value);
}

void InAppView::SetActiveBonusLabel(bool value)
{
    Show(m_BonusLabel, value);
}

void InAppView::SetIcon(Ref<Sprite> value)
{
    if (m_Icon)
        m_Icon->sprite = std::move(value);
}

void InAppView::SetPrice(const std::string& value)
{
    if (m_PriceLabel)
        m_PriceLabel->SetText(value);
}

void InAppView::SetActivePriceLabel(bool value)
{
    Show(m_PriceLabel, value);
}

// The button and the two wrappers change together, so exactly one of the wrappers that are set is
// shown.
void InAppView::SetInteractable(bool value)
{
    if (m_BuyButton)
        m_BuyButton->SetInteractable(value);
    Show(m_ActiveWrapper, value);
    Show(m_UnactiveWrapper, !value);
}

// The screen.

void InappViewController::Describe(TypeInfo<InappViewController>& type)
{
    type.Field("m_InappsManager", &InappViewController::m_InappsManager)
        .Field("m_AudioClick", &InappViewController::m_AudioClick)
        .Field("m_ViewObject", &InappViewController::m_ViewObject)
        .Field("m_RewardViewObject", &InappViewController::m_RewardViewObject)
        .Field("m_RecordsHolder", &InappViewController::m_RecordsHolder)
        .Field("m_DelayRewardCheck", &InappViewController::m_DelayRewardCheck)
        .Property("RewardReady", &InappViewController::m_RewardReady)
        .Method("ShowReward", &InappViewController::ShowReward);
}

void InappViewController::OnEnable()
{
    CreateView();
    // A time of zero is already past, so the next frame checks the adverts at once instead of
    // waiting out a delay left from an earlier visit.
    m_LastCheckTime = 0;
}

// The old references are dropped before their objects are destroyed. Without a holder nothing is
// built; without a pack template or pack list only the free-gems record appears.
void InappViewController::CreateView()
{
    m_Records.clear();
    m_RewardRecord = {};
    if (!m_RecordsHolder)
        return;
    ExtensionMethods::DestroyChildrens(*m_RecordsHolder);
    if (m_RewardViewObject) {
        m_RewardRecord = Instantiate(m_RewardViewObject, {.parent = m_RecordsHolder});
        m_RewardRecord->SetIcon(m_InappsManager ? m_InappsManager->FreeGemsIcon() : Ref<Sprite>());
        m_RewardRecord->SetActiveBonusLabel(false);
        m_RewardRecord->SetActivePriceLabel(false);
        m_RewardRecord->OnBuyClick.Add(this, &InappViewController::ShowReward);
        m_RewardRecord->SetActivationDelay(0);
    }
    if (!m_ViewObject || !m_InappsManager || !m_InappsManager->m_GemPacks)
        return;
    int index = 0;
    for (const GemPack& pack : *m_InappsManager->m_GemPacks) {
        const Ref<InAppView> record = Instantiate(m_ViewObject, {.parent = m_RecordsHolder});
        // A pack of 100 gems reads "X100!".
        record->SetCount(ToUpper("X" + std::to_string(pack.GemValue) + "!"));
        record->SetIcon(pack.Icon);
        const auto product = IAPController::Items().find(pack.Item);
        // The price is empty when the item has no product or the store has not answered yet. The
        // label is then hidden, but the record can still be clicked.
        const std::string price = product == IAPController::Items().end() ? "" : product->second.FormattedPrice;
        record->SetPrice(ToUpper(price));
        record->SetActivePriceLabel(!price.empty());
        record->SetActiveBonusLabel(false);
        // The item is captured by value because `pack` is a reference that ends with its pass of
        // the loop.
        record->OnBuyClick.Add(this, [this, item = pack.Item] {
            IAPController::Buy(item);
            PlayClick();
        });
        // The index grows after use, so the first three packs get delays of 0.3, 0.5 and 0.7.
        record->SetActivationDelay(FirstPackDelay + PackDelayStep * static_cast<float>(index++));
        m_Records.push_back(record);
    }
}

void InappViewController::OnFrame()
{
    // m_LastCheckTime holds the time after which the next check is due, not that of the last one.
    // With a delay of 1, a check at 10.0 is followed by one on the first frame past 11.0.
    if (m_LastCheckTime < Time::Unscaled()) {
        m_LastCheckTime = Time::Unscaled() + m_DelayRewardCheck;
        m_RewardReady = RewardAvailable();
    }
    // Runs on every frame, not just after a check, so a state set by Refresh shows on the next
    // frame.
    if (m_RewardRecord)
        m_RewardRecord->SetInteractable(m_RewardReady);
}

bool InappViewController::RewardAvailable() const
{
    return HelpfullAdsManager::HasInstance() && HelpfullAdsManager::Instance()->IsReady();
}

void InappViewController::ShowReward()
{
    if (!HelpfullAdsManager::HasInstance()) {
        Log::Warning("The store's free gems need a HelpfullAdsManager in its scene");
        return;
    }
    // The advert may finish after this screen is gone, so the callback tests `self` before using
    // it.
    const Ref<InappViewController> self = this;
    HelpfullAdsManager::Instance()->OfferAssistance(HelpfullAdsType::FreeGems, [self](bool given) {
        if (self)
            self->Refresh(given);
    });
    PlayClick();
}

// The outcome is not used and no gems are added here. It only asks for the advert state again, so
// the record need not wait for the next timed check.
void InappViewController::Refresh(bool)
{
    m_RewardReady = RewardAvailable();
}

void InappViewController::PlayClick() const
{
    if (m_AudioClick)
        SoundManager::PlaySoundAtPosition(m_AudioClick, GetObject().Position(), SoundManager::SoundType::Sound);
}

} // namespace Game
