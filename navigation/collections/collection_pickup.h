// A collectible: it counts towards its set and pays a fixed reward.
#pragma once

#include "navigation/collections/collection_pick_ups_manager.h"
#include "navigation/pickups/pick_up.h"

namespace Game {

class CollectionPickup : public PickUp {
public:
    static constexpr int Reward = 2000; ///< money, before the VIP bonus

    static void Describe(TypeInfo<CollectionPickup>& type);
    void TakePickUp() override;

    GlobalComponent::CollectionPickUpsManager::CollectionTypes CollectionType{};
    Ref<AudioClip> collectionPickupSound; ///< only its presence counts: it adds the point sound of a collected item
    std::string m_ShowedName;
};

} // namespace Game
