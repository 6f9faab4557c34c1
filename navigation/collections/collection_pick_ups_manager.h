// The city's three sets of collectibles: statuettes, hammers and fists, each at fixed points that give their item
// until it has been taken once, for good.
#pragma once

#include "core/instance.h"

#include <functional>
#include <map>
#include <unordered_map>

namespace Game {
class ObjectRespawner;
}

namespace Game::GlobalComponent {

/// One taken flag per collection point, saved under "Collections" by the points' order below the container. That
/// order is what the flags mean: adding or removing a point wipes them.
class CollectionPickUpsManager : public Component, public PlainInstance<CollectionPickUpsManager> {
public:
    enum class CollectionTypes { Statuette, Hammer, Fist };

    using RewardAction = std::function<void()>;
    struct Reward {
        CollectionTypes collectionType = CollectionTypes::Statuette;
        int count = 0; ///< the taken count at which it fires
        RewardAction Action;
    };

    static constexpr std::string_view SaveKey = "Collections";

    static void Describe(TypeInfo<CollectionPickUpsManager>& type);

    /// Also searches the loaded scenes while none is known.
    static Ref<CollectionPickUpsManager> Instance();

    void OnPickupCreate(Ref<ObjectRespawner> respawner, Ref<Object> placed);
    void ElementWasTaken(const Ref<Object>& taken);
    void SaveCollections() const;
    void ResetCollections() const;

    int Total(CollectionTypes type) const;
    int Taken(CollectionTypes type) const;
    int TakenCount() const;

    bool restart = false;
    Ref<Object> collectionsContainer;

    std::map<CollectionTypes, int> totalAmmount;
    std::map<CollectionTypes, int> countAmmount;
    Event<> OnManagerInitAction;
    Event<CollectionTypes> OnElementTakenEvent;
    std::vector<Reward> RewardList;

private:
    void OnCreate() override;

    void SetUp();
    void LoadFlags();
    void RefreshAmmount();
    void BuildRewards();
    /// The collection type of what a point places; none for a point without a collection item.
    std::optional<CollectionTypes> TypeOf(const ObjectRespawner& point) const;

    std::vector<Ref<ObjectRespawner>> collectionRespauners;
    std::vector<bool> collectinBools;
    bool flagsLoaded = false;
    std::unordered_map<Ref<Object>, Ref<ObjectRespawner>> pickUpRespawnerDict;
    std::unordered_map<Ref<ObjectRespawner>, Ref<Object>> respawnerPickUpDict;
    bool initialized = false;
};

} // namespace Game::GlobalComponent
