#pragma once

#include "core/game.h"
#include "platform/physics/contact.h"

namespace Platform {
class Animator;
class RigidBody;
} // namespace Platform

namespace Game {

class PseudoDynamicObject;

/// The physics of one kind of prop, and the props of that kind that are enabled.
class PdoConfiguration : public Asset {
public:
    static void Describe(TypeInfo<PdoConfiguration>& type);

    void Add(Ref<PseudoDynamicObject> prop);
    void Remove(const Ref<PseudoDynamicObject>& prop) { std::erase(m_UpdateList, prop); }
    /// Caps the speed of the loose ones.
    void CallOnFixedUpdate() const;

    int BodyMass = 190;       ///< kilograms
    float StayImpulse = 9000; ///< newton-seconds that knock a prop loose
    float MaxVelocity = 75;   ///< units a second
    float MaxSqrVelocity = 75 * 75;

    const std::vector<Ref<PseudoDynamicObject>>& UpdateList() const { return m_UpdateList; }

private:
    void OnLoad() override;

    std::vector<Ref<PseudoDynamicObject>> m_UpdateList;
};

/// A prop that costs nothing until a hard enough hit makes it a body. It is back in place after being stashed.
class PseudoDynamicObject : public Component, public ContactListener {
public:
    static void Describe(TypeInfo<PseudoDynamicObject>& type);

    /// Knocks it loose with an impulse, and with `direction` as an angular one.
    void ReplaceOnDynamic(Vector3 force = {}, Vector3 direction = {});
    /// Empty while it stands.
    Ref<RigidBody> Body() const { return ownRigidbody; }
    bool IsDynamic() const { return alreadyDynamic; }

    void OnCollisionEnter(const Collision& collision) override;

    Ref<PdoConfiguration> m_Config;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Animate(bool on) const;

    Ref<Animator> m_Animation;
    Vector3 initialPosition;
    Quaternion initialRotation;
    Ref<RigidBody> ownRigidbody;
    bool alreadyDynamic = false;
};

/// Drives the speed caps.
class PDOManager : public Component {
public:
    static void Describe(TypeInfo<PDOManager>& type);

    std::vector<Ref<PdoConfiguration>> m_PdoConfigs;

private:
    void OnStep() override;

    int m_Lenght = 0;
};

} // namespace Game
