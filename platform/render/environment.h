#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace Platform {

/// The sun: it shines along its object's +Z. The one enabled last lights everything; without one, a default does.
class Light : public Component {
public:
    static void Describe(TypeInfo<Light>& type);
    static Ref<Light> Current();

    static Quaternion DefaultRotation();
    static constexpr Color defaultColor{0.56f, 0.42f, 0.22f, 1};

    Color color = defaultColor; ///< added to the light of the sky
    float intensity = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Linear fog, on top of the haze that is always there.
struct Fog {
    static void Describe(TypeInfo<Fog>& type);

    bool on = false;
    Color color{0.5f, 0.5f, 0.5f, 1};
    float start = 0;
    float end = 300;
};

/// Sky, ambient light and air. The defaults are a clear late afternoon.
struct Atmosphere {
    Color skyLight{0.60f, 0.66f, 0.80f, 1};    ///< on what faces up
    Color groundLight{0.58f, 0.53f, 0.53f, 1}; ///< on what faces down
    Color horizonColor{0.84f, 0.88f, 0.91f, 1};
    Color zenithColor{0.25f, 0.52f, 0.88f, 1};
    float cloudCover = 0.4f; ///< 0 to 1
    float haze = 1;          ///< 1 melts things into the sky just as they reach the far clip plane
    float wind = 0.6f;       ///< how strongly leaves sway
    Fog fog;
};

/// Gives a scene its atmosphere. The one enabled last holds.
class Environment : public Component, public Atmosphere {
public:
    static void Describe(TypeInfo<Environment>& type);

    /// That of the environment that holds, or a default one. It may be changed.
    static Atmosphere& Current();
    /// Its float "_Rotation" turns the clouds, in degrees.
    static Material& SkyMaterial();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Platform
