#pragma once

#include "core/instance.h"

namespace Platform {
class AudioClip;
}

namespace Game {

class GameItem;
class PickUp;
enum class AmmoTypes;

/// Drops pickups, keeps their number within bounds and remembers which were taken.
class PickUpManager : public Component, public PlainInstance<PickUpManager> {
public:
    enum class HealthPackType { Random = -1, Small, Medium, Large };
    enum class PickupType { Money, Bullets, HealthPack, QuestItem, EnegryPack, Weapon, Collection };

    static constexpr int MaxPlacedPickups = 20;
    static constexpr int MinMoney = 80;
    static constexpr int MaxMoney = 120;

    static void Describe(TypeInfo<PickUpManager>& type);

    /// In a scene without one, an empty manager.
    static Ref<PickUpManager> Instance();

    // Each of these throws when there is no template of its kind.
    void GenerateMoneyOnPoint(Vector3 position);
    void GenerateBulletsOnPoint(Vector3 position, AmmoTypes ammoType);
    void GenerateEnergyOnPoint(Vector3 position);
    void GenerateHealthPackOnPoint(Vector3 position, HealthPackType packType);
    void GenerateBodyArmorOnPoint(Vector3 position);

    /// Counts it as dropped. When there are too many, the oldest gives way and counts as taken.
    void RegisterPickup(Ref<PickUp> pickup);
    void OnTakedPickup(Ref<PickUp> pickup);
    bool PickupWasTaked(const Ref<PickUp>& pickup) const { return takedPickup.contains(pickup); }

    /// A pickup reports these two itself, whoever places it.
    void OnLeftPool(const Ref<PickUp>& pickup) { takedPickup.erase(pickup); }
    void OnBackInPool(const Ref<PickUp>& pickup) { std::erase(dropedPickup, pickup); }

    std::vector<Ref<PickUp>> Pickups; ///< templates
    Ref<AudioClip> MoneyPickupSound;
    Ref<AudioClip> BulletsPickupSound;
    Ref<AudioClip> HealthPackPickupSound;
    Ref<AudioClip> QuestItemPickupSound;
    Ref<AudioClip> WeaponItemPickupSound;
    Ref<AudioClip> CollectionItemPickupSound;
    Ref<GameItem> HealthKitGameItem;
    Ref<GameItem> BodyArmorGameItem;

private:
    void OnCreate() override { ReplaceInstance(); }

    void Place(Ref<PickUp> sample, Vector3 position, std::string_view complaint);

    std::vector<Ref<PickUp>> dropedPickup; ///< oldest first
    std::unordered_set<Ref<PickUp>> takedPickup;
};

} // namespace Game
