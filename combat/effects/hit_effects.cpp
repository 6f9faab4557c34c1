/*
 * Shows a hit by moving the component's own object to the hit point and emitting a few particles
 * there. The two hit effects use systems listed in data, while the two SFX classes collect theirs
 * from their children on creation. Blood can also come from a pooled prefab picked at random,
 * which then replaces the component's own particles.
 */
#include "combat/effects/hit_effects.h"

#include "core/pools/pool_manager.h"
#include "platform/render/effects/particle_system.h"

namespace Game {

REGISTER_CLASS(BaseHitEffect, Component);
REGISTER_CLASS(BloodHitEffect, BaseHitEffect);
REGISTER_CLASS(SparksHitEffect, BaseHitEffect);
REGISTER_CLASS(BloodSFX, Component);
REGISTER_CLASS(SparksSFX, Component);

namespace {

void EmitAt(Object& emitter, Vector3 pos, const std::vector<Ref<ParticleSystem>>& systems, int count)
{
    emitter.SetPosition(pos);
    for (const Ref<ParticleSystem>& system : systems)
        if (system)
            system->Emit(count);
}

std::vector<Ref<ParticleSystem>> SystemsOfChildren(const Object& object)
{
    std::vector<Ref<ParticleSystem>> systems;
    // The search starts at the children, so a system on the object itself is not collected.
    // Inactive ones are.
    for (const Ref<Object>& child : object.Children())
        for (const Ref<ParticleSystem>& system : child->GetComponentsInChildren<ParticleSystem>(Inactive::Include))
            systems.push_back(system);
    return systems;
}

} // namespace

void BaseHitEffect::Describe(TypeInfo<BaseHitEffect>& type)
{
    type.Field("m_Particles", &BaseHitEffect::m_Particles).Field("countEmit", &BaseHitEffect::countEmit);
}

void BloodHitEffect::Describe(TypeInfo<BloodHitEffect>& type)
{
    type.Method("Emit", &BloodHitEffect::Emit);
}

void BloodHitEffect::Emit(Vector3 pos)
{
    EmitAt(GetObject(), pos, m_Particles, countEmit);
}

void SparksHitEffect::Describe(TypeInfo<SparksHitEffect>& type)
{
    type.Method("Emit", &SparksHitEffect::Emit);
}

void SparksHitEffect::Emit(Vector3 pos)
{
    EmitAt(GetObject(), pos, m_Particles, countEmit);
}

void BloodSFX::Describe(TypeInfo<BloodSFX>& type)
{
    type.Field("BloodSFXPrefabs", &BloodSFX::BloodSFXPrefabs).Method("Emit", &BloodSFX::Emit);
}

void BloodSFX::OnCreate()
{
    ReplaceInstance();
    emmiters = SystemsOfChildren(GetObject());
}

void BloodSFX::Emit(Vector3 pos)
{
    GetObject().SetPosition(pos);
    // The component's own systems serve only when the list is empty; an empty slot drawn from a
    // filled list shows nothing for that hit.
    if (BloodSFXPrefabs.empty()) {
        EmitAt(GetObject(), pos, emmiters, 1);
        return;
    }
    // The size is passed as the upper bound, which relies on the integer range excluding it: three
    // prefabs must give an index from 0 to 2.
    const Ref<Object>& prefab = BloodSFXPrefabs[Random::Range(0, static_cast<int>(BloodSFXPrefabs.size()))];
    if (!prefab || !PoolManager::HasInstance())
        return;
    if (const Ref<Object> shown = PoolManager::Instance()->GetFromPool(prefab, pos))
        PoolManager::Instance()->ReturnToPoolWithDelay(shown, DestructPrefabTime);
}

void SparksSFX::Describe(TypeInfo<SparksSFX>& type)
{
    type.Method("Emit", &SparksSFX::Emit);
}

void SparksSFX::OnCreate()
{
    ReplaceInstance();
    emmiters = SystemsOfChildren(GetObject());
}

void SparksSFX::Emit(Vector3 pos)
{
    EmitAt(GetObject(), pos, emmiters, 1);
}

} // namespace Game
