#pragma once

#include "core/instance.h"

namespace Platform {
class AudioClip;
class ParticleSystem;
class RigidBody;
} // namespace Platform

namespace Game {

class HitEntity;
enum class DamageType;

/// The base of explosions.
class Effect : public Component {
public:
    static void Describe(TypeInfo<Effect>& type);

    virtual void Init() {}
    virtual void DeInit() {}
};

/// How hard an explosion or a crash throws each kind of thing.
struct ForceMultipliers {
    static void Describe(TypeInfo<ForceMultipliers>& type);

    float car = 2;
    float motorcycle = 1.5f;
    float human = 5;
    float ragdoll = 5;
    float PDO = 1.5f;
    float hevyVehicle = 0.3f;
};

enum class ExplodableTypes { None, Rigidbody, HitEntity, BodyPartDMGReceiver, PDO, Ragdoll, RagdollReciever };

/// A pooled blast that does all its work in one `Init`: its effect and sound, damage and a push that fall off to its
/// edge, shielded by blockers; then it is back in its pool. It keeps the damage, range and force it was last given.
class Explosion : public Effect {
public:
    static constexpr float MinMassToBeExploded = 4.5f; ///< kilograms; lighter bodies are not pushed

    static void Describe(TypeInfo<Explosion>& type);

    Explosion();

    void Init(Ref<HitEntity> initiator, const std::vector<Ref<Object>>& ignoredGameObjects = {});
    void Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange,
              const std::vector<Ref<Object>>& ignoredGameObjects = {});
    void Init(Ref<HitEntity> initiator, float maxDamage, float explosionRange, float explosionForce,
              const std::vector<Ref<Object>>& ignoredGameObjects = {});
    void ExplodeRigidbody(const Ref<RigidBody>& body, float multiplier);

    LayerMask AffectedLayerMask;
    LayerMask ExplosionBlockerLayerMask;
    Ref<Object> ExplosionFxPrefab;
    float ExplosionRange = 10; ///< units
    float MaxDamage = 100;     ///< at the centre
    Game::DamageType DamageType;
    bool ChangeHumanOnRagdoll = false; ///< also throws people and vehicles
    float MaxForce = 1000;             ///< at the centre
    Game::ForceMultipliers ForceMultipliers;

private:
    void Explode(Ref<HitEntity> initiator, const std::vector<Ref<Object>>& ignored);
    void Process(const std::vector<Ref<Object>>& ignored);
    bool IsBlocked() const;
    void Classify(Object& object);
    void StrikeEntity(const Ref<HitEntity>& entity);
    void Push(const Ref<RigidBody>& body, Vector3 force, Vector3 torque) const;

    Ref<HitEntity> explosionInitiator;
    float currentMaxDamage = 0;
    Vector3 currentTargetPos;
    Vector3 currentDirection;
    float currentDistance = 0;
    float currentDamage = 0;
    float currentForce = 0;
    std::vector<Ref<HitEntity>> explodedEntities;
    std::vector<Ref<HitEntity>> explodedRagdollStatus;
};

/// Shows explosion effects and plays their sound; without a template, its own particle systems burst.
class ExplosionSFX : public Component, public PlainInstance<ExplosionSFX> {
public:
    static void Describe(TypeInfo<ExplosionSFX>& type);

    void Emit(Vector3 pos, Ref<Object> prefub) { Emit(pos, std::move(prefub), {}, 1); }
    void Emit(Vector3 pos, Ref<Object> prefub, Ref<AudioClip> customSound, float customVolume);

    float PrefabDestructTime = 3; ///< seconds an effect instance lives
    Ref<Object> ExplosionPrefab;  ///< of the latest emission

private:
    void OnCreate() override;
    Routine ShowPrefab(Ref<Object> prefab, Vector3 pos);

    std::vector<Ref<ParticleSystem>> emmiters;
};

} // namespace Game
