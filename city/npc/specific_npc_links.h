#pragma once

#include "core/game.h"

namespace Platform {
class Collider;
} // namespace Platform

namespace Game {

/// How a Smart NPC takes danger.
enum class ActionType { Coward = 0, Neutral = 1, Agressive = 2 };

/// What sets one kind of NPC apart: its bones, the colliders of its model, its weapons and its temperament.
class SpecificNPCLinks : public Component {
public:
    static void Describe(TypeInfo<SpecificNPCLinks>& type);

    /// Takes the bones from the animator here or on the parent, and every solid collider below this object.
    void AutoSearchLinks();

    Ref<Object> Hips;
    Ref<Object> Head;
    Ref<Object> LeftHand; ///< the hands carry the weapon set's placeholders
    Ref<Object> RightHand;
    std::vector<Ref<Collider>> ModelColliders;
    Ref<Object> UsingWeapons; ///< the template of the weapon set its Smart controller takes from the pool
    ActionType SmartActionType = ActionType::Coward;
    float SmartSprintTime = 2; ///< seconds
};

} // namespace Game
