/*
 * Lets props stand without a rigid body until a strong impact or a direct call gives them one, and
 * caps their speed from then on. Enabled props enrol in their shared configuration, and PDOManager
 * has each configuration it lists go through its props every step. The pose noted at creation is
 * restored when a loose prop's object is deactivated, which also removes the body, so the prop can
 * be knocked loose again.
 */
#include "core/stashing/pseudo_dynamic_object.h"

#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"

namespace Game {
namespace {

constexpr float leastSpeed = 1e-5f;

} // namespace

REGISTER_CLASS(PdoConfiguration, Asset);
REGISTER_CLASS(PseudoDynamicObject, Component);
REGISTER_CLASS(PDOManager, Component);

void PdoConfiguration::Describe(TypeInfo<PdoConfiguration>& type)
{
    type.Field("BodyMass", &PdoConfiguration::BodyMass)
        .Field("StayImpulse", &PdoConfiguration::StayImpulse)
        .Field("MaxVelocity", &PdoConfiguration::MaxVelocity);
}

void PdoConfiguration::OnLoad()
{
    // The square lets the cap compare speeds without taking a root. It is worked out only here, so
    // changing MaxVelocity later leaves the comparison on the old limit.
    MaxSqrVelocity = MaxVelocity * MaxVelocity;
    m_UpdateList.clear();
}

void PdoConfiguration::Add(Ref<PseudoDynamicObject> prop)
{
    // Keeps each prop in the list once, however often it is added.
    if (std::ranges::find(m_UpdateList, prop) == m_UpdateList.end())
        m_UpdateList.push_back(std::move(prop));
}

void PdoConfiguration::CallOnFixedUpdate() const
{
    for (const Ref<PseudoDynamicObject>& prop : m_UpdateList) {
        // Props that still stand have no body and are passed over.
        const Ref<RigidBody> body = prop ? prop->Body() : nullptr;
        if (!body)
            continue;
        const Vector3 velocity = body->Velocity();
        if (Dot(velocity, velocity) <= MaxSqrVelocity)
            continue;
        const float speed = Length(velocity);
        // Scales the velocity down but keeps its direction: (60, 80, 0) has a speed of 100 and
        // becomes (45, 60, 0) under a cap of 75. The test against leastSpeed avoids dividing by
        // almost nothing when the cap itself is tiny.
        body->SetVelocity(speed > leastSpeed ? velocity / speed * MaxVelocity : Vector3{});
    }
}

void PseudoDynamicObject::Describe(TypeInfo<PseudoDynamicObject>& type)
{
    type.Field("m_Config", &PseudoDynamicObject::m_Config)
        .Property("IsDynamic", &PseudoDynamicObject::alreadyDynamic)
        .Method("ReplaceOnDynamic", &PseudoDynamicObject::ReplaceOnDynamic);
}

void PseudoDynamicObject::OnCreate()
{
    ownRigidbody = nullptr;
    // This is the pose OnDisable returns to, so moving the prop after its creation does not change
    // where it is put back.
    initialPosition = Position();
    initialRotation = GetObject().Rotation();
    m_Animation = GetComponent<Animator>();
}

void PseudoDynamicObject::OnEnable()
{
    Animate(true);
    if (m_Config)
        m_Config->Add(this);
}

void PseudoDynamicObject::OnDisable()
{
    if (m_Config)
        m_Config->Remove(this);
    // Only a stashed prop is put back: one whose component alone was switched off keeps its body and pose.
    if (GetObject().IsActive() || !ownRigidbody)
        return;
    Destroy(Ref<Component>(ownRigidbody));
    ownRigidbody = nullptr;
    // Lets OnCollisionEnter react again and ReplaceOnDynamic add a new body.
    alreadyDynamic = false;
    GetObject().SetPose(initialPosition, initialRotation);
    Animate(true);
}

void PseudoDynamicObject::OnCollisionEnter(const Collision& collision)
{
    // Contact with something that has no body, such as fixed scenery, never knocks a prop loose,
    // and a prop already loose needs no second release.
    if (alreadyDynamic || !collision.body)
        return;
    const float threshold = m_Config ? m_Config->StayImpulse : 9000;
    // At the default of 9000, a 1500-kilogram car brought to a halt from 6 units a second just
    // reaches the threshold, while from 5 it gives 7500 and the prop stands.
    if (Length(collision.impulse) < threshold)
        return;
    Animate(false);
    // Whatever hit it goes on as if the prop had not stopped it.
    collision.body->SetVelocity(collision.relativeVelocity);
    ReplaceOnDynamic();
}

void PseudoDynamicObject::ReplaceOnDynamic(Vector3 force, Vector3 direction)
{
    Animate(false);
    // A prop that is already loose keeps its body, and a further call only adds its push. The
    // collision handler passes no force, so there the prop merely becomes a body.
    if (!alreadyDynamic) {
        alreadyDynamic = true;
        const float mass = static_cast<float>(m_Config ? m_Config->BodyMass : 190);
        ownRigidbody = GetObject().AddComponent<RigidBody>([mass](RigidBody& body) { body.SetMass(mass); });
    }
    if (!ownRigidbody)
        return;
    ownRigidbody->AddForce(force, ForceMode::Impulse);
    ownRigidbody->AddTorque(direction, ForceMode::Impulse);
}

void PseudoDynamicObject::Animate(bool on) const
{
    if (m_Animation)
        m_Animation->SetEnabled(on);
}

void PDOManager::Describe(TypeInfo<PDOManager>& type)
{
    type.Field("m_PdoConfigs", &PDOManager::m_PdoConfigs);
}

void PDOManager::OnStep()
{
    m_Lenght = static_cast<int>(m_PdoConfigs.size());
    for (const Ref<PdoConfiguration>& config : m_PdoConfigs) {
        if (config)
            config->CallOnFixedUpdate();
    }
}

} // namespace Game
