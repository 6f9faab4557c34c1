#pragma once

#include "core/game.h"

namespace Platform {
class Collider;
} // namespace Platform

namespace Game {

/// How a Smart NPC takes danger.
enum class ActionType { Coward = 0, Neutral = 1, Agressive = 2 };

/// What sets one kind of NPC apart: its temperament and the colliders of its model.
class SpecificNPCLinks : public Component {
public:
    static void Describe(TypeInfo<SpecificNPCLinks>& type);

    ActionType SmartActionType = ActionType::Coward;
    float SmartSprintTime = 2; ///< seconds
    std::vector<Ref<Collider>> ModelColliders;
    Ref<Object> UsingWeapons; ///< the template of the weapon set its Smart controller takes from the pool
    Ref<Object> RightHand;    ///< where the weapon set's placeholders go
    Ref<Object> LeftHand;
};

} // namespace Game
