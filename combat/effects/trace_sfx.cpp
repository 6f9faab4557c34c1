/*
 * Moves one shared object to each shot, turns it along the shot and emits one particle per child
 * system.
 */
#include "combat/effects/trace_sfx.h"

#include "platform/render/effects/particle_system.h"

namespace Game {

REGISTER_CLASS(TraceSFX, Component);

void TraceSFX::Describe(TypeInfo<TraceSFX>& /*type*/) {}

void TraceSFX::OnCreate()
{
    ReplaceInstance();
    emmiters = GetObject().GetComponentsInChildren<ParticleSystem>(Inactive::Include);
}

void TraceSFX::Emit(Vector3 pos, Vector3 direction)
{
    GetObject().SetPosition(pos);
    // A near-zero direction has no facing, so the previous rotation stays.
    if (Length(direction) > negligibleLength)
        GetObject().SetRotation(LookRotation(direction));
    for (const Ref<ParticleSystem>& emitter : emmiters)
        if (emitter)
            emitter->Emit(1);
}

} // namespace Game
