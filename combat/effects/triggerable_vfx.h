#pragma once

#include "core/game.h"

namespace Platform {
class ParticleSystem;
}

namespace Game {

/// Particles switched by events that a subclass binds in `SetTriggerEvent` and unbinds in `UnsetTriggerEvent`.
class TriggerableVFX : public Component {
public:
    static void Describe(TypeInfo<TriggerableVFX>& type);

    void StartVFX();
    void StopVFX();
    virtual void SetTriggerEvent() {}
    virtual void UnsetTriggerEvent() {}

    bool ShowDebug = false;
    std::vector<Ref<ParticleSystem>> ParticleSystems;

protected:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace Game
