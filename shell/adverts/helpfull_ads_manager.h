#pragma once

#include "core/instance.h"

namespace Game {

enum class AdsResult;

/// The kinds of help that a rewarded advert buys.
enum class HelpfullAdsType { None, Heal, Time, Stamina, VehicleRepair, Money, Ammo, FreeMoney, FreeGems, Ressurect };

/// One kind of help, offered with its message. A subclass grants it; the components sit under the manager.
class HelpfulAds : public Component {
public:
    static void Describe(TypeInfo<HelpfulAds>& type);

    virtual HelpfullAdsType HelpType() const { return HelpfullAdsType::None; }
    virtual void HelpAccepted() {}

    std::string Message; ///< a translation key, shown in the offer
};

/// Offers help in exchange for a rewarded advert, at most once a `HelpTimerLength` of game time: asks in the scene's
/// yes/no dialog, shows the advert and, once it has finished, grants the help and tells the caller.
class HelpfullAdsManager : public Component {
public:
    using Answer = std::function<void(bool)>;

    static void Describe(TypeInfo<HelpfullAdsManager>& type);

    /// Logs "HelpfullAdsManager is not initialized" while there is none.
    static Ref<HelpfullAdsManager> Instance();
    /// Without the warning.
    static bool HasInstance() { return static_cast<bool>(instance); }

    /// The cooldown since the last answer is over and a rewarded advert is ready.
    bool IsReady() const;
    /// Answers false at once when not ready, or while another offer waits for its answer. Fails when no help of that
    /// kind is configured. `callback` hears true once the help was given and false when it was refused or the advert
    /// did not finish; it never hears when the advert could not be shown after a yes.
    void OfferAssistance(HelpfullAdsType helpType, Answer callback = {});
    /// The first help component of that kind, or none.
    Ref<HelpfulAds> GetAdsByType(HelpfullAdsType helpType) const;

    float HelpTimerLength = 60; ///< seconds of game time after an answer

private:
    void OnCreate() override;

    void SelectionChoosed(bool accepted);
    void Callback(AdsResult result);
    void CallbackResolver(AdsResult result);

    static inline Ref<HelpfullAdsManager> instance;
    std::vector<Ref<HelpfulAds>> helps;
    float lastHelpTime = 0; ///< game time of the last answer
    Answer lastCallback;
    bool asking = false; ///< the dialog shows an offer that has no answer yet
    Ref<HelpfulAds> lastHelpfulAds;
};

} // namespace Game
