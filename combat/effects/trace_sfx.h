#pragma once

#include "core/instance.h"

namespace Platform {
class ParticleSystem;
} // namespace Platform

namespace Game {

/// The one bullet-trace effect of the scene, moved to each shot that draws a trace.
class TraceSFX : public Component, public PlainInstance<TraceSFX> {
public:
    static void Describe(TypeInfo<TraceSFX>& type);

    void Emit(Vector3 pos, Vector3 direction);

private:
    void OnCreate() override;

    std::vector<Ref<ParticleSystem>> emmiters;
};

} // namespace Game
