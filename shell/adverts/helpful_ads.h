// The kinds of help that the help offers grant, each a component under `HelpfullAdsManager`.
#pragma once

#include "shell/adverts/helpfull_ads_manager.h"

namespace Game {

/// One stack of ammunition for the current weapon.
class AmmoAds : public HelpfulAds {
public:
    static void Describe(TypeInfo<AmmoAds>& type);

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ammo; }
    void HelpAccepted() override;
};

/// A share of the hero's maximum health, from at least 1.
class HealingAds : public HelpfulAds {
public:
    static void Describe(TypeInfo<HealingAds>& type);

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Heal; }
    void HelpAccepted() override;

    float HealProcent = 0.25f; ///< of the maximum health
};

/// Money or gems; also the free money and free gems of the HUD's buttons and the store.
class MoneyAds : public HelpfulAds {
public:
    static void Describe(TypeInfo<MoneyAds>& type);

    HelpfullAdsType HelpType() const override { return AdsType; }
    void HelpAccepted() override;

    HelpfullAdsType AdsType = HelpfullAdsType::Money;
    int AddedMoney = 300;
    bool ByGems = false;
};

/// A share of the health of the vehicle that the hero drove last.
class RepairAds : public HelpfulAds {
public:
    static void Describe(TypeInfo<RepairAds>& type);

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::VehicleRepair; }
    void HelpAccepted() override;

    float RepairProcent = 0.5f; ///< of the vehicle's maximum health
};

/// Grants nothing itself: the death sequence waives the fee when it hears yes.
class RessurectAds : public HelpfulAds {
public:
    static void Describe(TypeInfo<RessurectAds>& type);

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ressurect; }
};

/// A share of the hero's stamina.
class SecondBreathAds : public HelpfulAds {
public:
    static void Describe(TypeInfo<SecondBreathAds>& type);

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Stamina; }
    void HelpAccepted() override;

    float RecoveryProcent = 0.5f; ///< of the maximum stamina
};

/// More time for the running timed quest.
class TimeAds : public HelpfulAds {
public:
    static void Describe(TypeInfo<TimeAds>& type);

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Time; }
    void HelpAccepted() override;

    float ProcentTime = 0.25f; ///< of the quest's whole time
};

} // namespace Game
