#pragma once

#include "character/managers/player_actions.h"

namespace Game {

class GameItemAccessory;
enum class SkinSlot;

/// Bound to the vehicle entry: looks up, slot by slot, the accessory the hero wears there. It changes nothing.
class HideAccessorys : public BasePlayerAction {
public:
    static void Describe(TypeInfo<HideAccessorys>& type);

    void Act(const std::vector<Ref<Object>>& theObjects) override;

    Ref<GameItemAccessory> AccessoryToCheck() const { return accessoryToCheck; }

    std::vector<SkinSlot> slots;

private:
    Ref<GameItemAccessory> accessoryToCheck;
};

/// Bound to the vehicle exit; it has no effect.
class ShowAccessorys : public BasePlayerAction {
public:
    static void Describe(TypeInfo<ShowAccessorys>& type);

    std::vector<SkinSlot> slots;
};

} // namespace Game
