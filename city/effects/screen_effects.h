#pragma once

#include "core/instance.h"

namespace Platform {
class Image;
class ParticleSystem;
} // namespace Platform

namespace Game {

class HitEntity;

/// A full-screen blood overlay: a hit shows it and it fades.
class BloodScreenSplash : public Component, public PlainInstance<BloodScreenSplash> {
public:
    static void Describe(TypeInfo<BloodScreenSplash>& type);

    /// Shows it at full strength again.
    void Hit() { timeout = FadeoutTimer; }

    float FadeoutTimer = 1; ///< seconds
    float MaxAlpha = 0.5f;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Image> bloodTexture;
    float timeout = 0;
};

/// A spray of water at a point.
class WaterSpraySFX : public Component, public PlainInstance<WaterSpraySFX> {
public:
    static void Describe(TypeInfo<WaterSpraySFX>& type);

    void Emit(Vector3 pos);

private:
    void OnCreate() override;

    std::vector<Ref<ParticleSystem>> emmiters;
};

/// Tells scene data whenever the player takes damage, whichever form the player is in.
class PlayerDamageRelay : public Component {
public:
    static void Describe(TypeInfo<PlayerDamageRelay>& type);

    BoundEvent<> Damaged;

private:
    void OnFrame() override;
    void OnDamage(float damage, Ref<HitEntity> owner);

    Ref<HitEntity> listened;
};

} // namespace Game
