#pragma once

#include "core/instance.h"

namespace Game {

/// The kinds of help that a rewarded advert buys.
enum class HelpfullAdsType { None, Heal, Time, Stamina, VehicleRepair, Money, Ammo, FreeMoney, FreeGems, Ressurect };

/// One kind of help, offered with its message. A subclass grants it.
class HelpfulAds : public Component {
public:
    static void Describe(TypeInfo<HelpfulAds>& type);

    virtual HelpfullAdsType HelpType() const { return HelpfullAdsType::None; }
    virtual void HelpAccepted() {}

    std::string Message; ///< a translation key
};

/// Offers help in exchange for a rewarded advert, at most once a `HelpTimerLength` of game time.
class HelpfullAdsManager : public Component {
public:
    using Answer = std::function<void(bool)>;

    static void Describe(TypeInfo<HelpfullAdsManager>& type);

    /// Logs "HelpfullAdsManager is not initialized" while there is none.
    static Ref<HelpfullAdsManager> Instance();

    /// Answers false at once when no advert is ready or the last offer was too recent. Throws when no help of that kind
    /// is configured.
    void OfferAssistance(HelpfullAdsType helpType, Answer callback = {});

    float HelpTimerLength = 60; ///< seconds of game time after an answer

private:
    void OnCreate() override;

    static inline Ref<HelpfullAdsManager> instance;
    float lastAnswerTime = -1e9f;
    // TODO: the offers themselves, with their messages and the rewarded advert, are not built yet.
};

} // namespace Game
