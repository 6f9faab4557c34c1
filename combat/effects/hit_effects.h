// Blood and sparks at hit points, from one emitter per kind that moves to every hit in turn.
#pragma once

#include "core/instance.h"

namespace Platform {
class ParticleSystem;
}

namespace Game {

class BaseHitEffect : public Component {
public:
    static void Describe(TypeInfo<BaseHitEffect>& type);

    virtual void Emit(Vector3 pos) = 0;

    std::vector<Ref<ParticleSystem>> m_Particles;
    int countEmit = 1; ///< particles from each system a hit
};

/// No effect shows in a scene without one.
class BloodHitEffect : public BaseHitEffect, public PlainInstance<BloodHitEffect> {
public:
    static void Describe(TypeInfo<BloodHitEffect>& type);
    using PlainInstance<BloodHitEffect>::Instance;

    void Emit(Vector3 pos) override;

private:
    void OnCreate() override { ReplaceInstance(); }
};

class SparksHitEffect : public BaseHitEffect, public PlainInstance<SparksHitEffect> {
public:
    static void Describe(TypeInfo<SparksHitEffect>& type);
    using PlainInstance<SparksHitEffect>::Instance;

    void Emit(Vector3 pos) override;

private:
    void OnCreate() override { ReplaceInstance(); }
};

/// Blood from a random effect template, or from its own particle systems without templates.
class BloodSFX : public Component, public PlainInstance<BloodSFX> {
public:
    static constexpr float DestructPrefabTime = 5; ///< seconds a template's instance lives

    static void Describe(TypeInfo<BloodSFX>& type);

    void Emit(Vector3 pos);

    std::vector<Ref<Object>> BloodSFXPrefabs;

private:
    void OnCreate() override;

    std::vector<Ref<ParticleSystem>> emmiters;
};

class SparksSFX : public Component, public PlainInstance<SparksSFX> {
public:
    static void Describe(TypeInfo<SparksSFX>& type);

    void Emit(Vector3 pos);

private:
    void OnCreate() override;

    std::vector<Ref<ParticleSystem>> emmiters;
};

} // namespace Game
