#pragma once

#include "combat/explosions/explosion.h"
#include "core/game.h"
#include "platform/physics/contact.h"

namespace Platform {
class RigidBody;
}

namespace Game {

class AnimationController;
class HumanoidStatusNPC;
class Player;

/// The hero's special kick: a trigger in front remembers what entered it last, a button shows while a kick is
/// possible, and half a second after the press the target takes the blow and flies.
class SuperKick : public Component, public TriggerListener {
public:
    static constexpr std::string_view SuperKickAxisName = "SuperKick";
    static constexpr float MaxKickDistance = 5;

    static void Describe(TypeInfo<SuperKick>& type);

    /// While a kick is under way the hero cannot get into a vehicle.
    static bool IsInKickState() { return isInKickState; }
    /// Forgets the target and any kick under way.
    void Reset();
    bool KickConditions() const;

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Object> SuperKickButton;
    float TimeOffsetForAnimation = 0.5f; ///< seconds from the press to the hit
    float kickDamage = 100;
    float HorizontalPushForce = 700;
    float VerticalPushForce = 250;
    bool IgnoreMass = true;
    int staminaForKick = 50;
    ForceMultipliers multipliers;

private:
    /// A kick cut short by leaving the scene must not lock the get-in button of the next one.
    void OnCreate() override { isInKickState = false; }
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;

    void StaminaProcessing(bool spendStamina);
    void Kick();
    /// The blow itself, by what the target is.
    void StrikeTarget();
    void KickPerson(HumanoidStatusNPC& npc);
    void Push(RigidBody& body, float multiplier);

    Ref<Object> lastTarget;
    Vector3 hitPosition;
    float distance = 0;
    float currentMultipler = 0;
    float kickTimer = 0;
    bool isAbleToKick = false;
    bool isGrounded = false;
    bool isEnoughStamina = false;
    bool isEnoughClose = false;
    Ref<AnimationController> animationController;
    Ref<Player> player;

    static inline bool isInKickState = false;
};

} // namespace Game
