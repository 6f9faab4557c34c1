// The game's achievements. Each sets its target in `Init` and counts one or two kinds of event.
#pragma once

#include "quests/achievements/achievement.h"

namespace Game {

enum class VehicleList;

/// The models still to steal are saved under this type.
template <>
inline constexpr std::string_view storedTypeName<VehicleList> = "VehicleList";

/// A hundred people and creatures beaten by the hero; wrecked vehicles do not count.
class KillAchievement : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 100;
    void Init() override;
    void NpcKilledEvent(Vector3 position, Faction npcFaction, Ref<HitEntity> victim, Ref<HitEntity> killer) override;
};

/// Ten deaths of the hero, however they came.
class DieAchievment : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 10;
    void Init() override;
    void PlayerDeadEvent(DethType type) override;
};

/// Player level 20; the count shows the last level reached.
class GetLevellAchievement : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 20;
    void Init() override;
    void GetLevelEvent(int level) override;
};

/// Ten purchases.
class GetStoreAchievement : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 10;
    void Init() override;
    void GetShopEvent() override;
};

/// A tank driven into deep water.
class DrownTankAchievement : public Achievement {
public:
    void VehicleDrawingEvent(Ref<DrivableVehicle> vehicle) override;
};

/// The wheel of each listed model taken once; a model listed twice needs two thefts.
class CarThiefAchievement : public Achievement {
public:
    static void Describe(TypeInfo<CarThiefAchievement>& type);
    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) override;

    std::vector<VehicleList> carsYouNeed; ///< still to steal
};

/// Each listed way of dying, once.
class SuicideAchievment : public Achievement {
public:
    using DethType = Game::DethType;

    static void Describe(TypeInfo<SuicideAchievment>& type);
    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void PlayerDeadEvent(DethType type) override;

    std::vector<DethType> deathYouNeed; ///< still to suffer
};

/// Ten minutes at the wheel of taxis, over any number of rides. Saved in whole seconds.
class TaxiDriverAchievement : public Achievement {
public:
    static constexpr float StartTime = 600; ///< seconds

    static void Describe(TypeInfo<TaxiDriverAchievement>& type);
    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) override;
    void GetOutVehicleEvent(Ref<DrivableVehicle>) override { isTimerOn = false; }
    void PlayerDeadEvent(DethType) override { isTimerOn = false; }

    float timeLeft = StartTime;
    bool isTimerOn = false;

private:
    void OnLateFrame() override;
    void OnDestroy() override { isTimerOn = false; }
};

/// A collection's every element; its progress mirrors the collection's count.
class CollectionAchievement : public Achievement {};

/// Completes when the whole collection of its type is taken.
class CollectionKindAchievement : public Achievement {
public:
    void Init() override;
    void PickUpCollectionEvent(const std::string& collectionName) override;

protected:
    /// The name the collections give the type: "Statuette", "Hammer" or "Fist".
    virtual std::string_view CollectionName() const = 0;
    virtual int CollectionType() const = 0;
};

class GetStatuetteCollectionAchievement : public CollectionKindAchievement {
    std::string_view CollectionName() const override { return "Statuette"; }
    int CollectionType() const override { return 0; }
};

class GetHammerCollectionAchievement : public CollectionKindAchievement {
    std::string_view CollectionName() const override { return "Hammer"; }
    int CollectionType() const override { return 1; }
};

class GetFistCollectionAchievement : public CollectionKindAchievement {
    std::string_view CollectionName() const override { return "Fist"; }
    int CollectionType() const override { return 2; }
};

} // namespace Game
