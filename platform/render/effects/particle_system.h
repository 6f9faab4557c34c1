#pragma once

#include "platform/render/effects/particle_looks.h"
#include "platform/render/renderer.h"

namespace Platform {

/// A value that each particle draws for itself. In data a number, or [least, most].
struct Spread {
    static Spread FromValue(const Value& value);
    Value ToValue() const;

    float least = 0;
    float most = 0;
};

enum class EmitterShape {
    Cone,   ///< from a disc of `radius`, along +Z, up to `angle` off it
    Sphere, ///< from within `radius`, outwards
    Circle, ///< from the rim of a level circle of `radius`, outwards
    Box,    ///< from within `box`, along +Z
};

enum class ParticleFacing {
    Camera,
    Velocity, ///< drawn out along its flight, by `stretch`
    Ground,   ///< lying level
};

/// Emits, moves and draws particles. Play, Stop, Clear and Simulate also act on the systems below it.
/// The object's scale scales the emitter's shape, the speed and the size.
class ParticleSystem : public Renderer {
public:
    static void Describe(TypeInfo<ParticleSystem>& type);

    /// Starts emitting from the beginning, unless it is emitting already.
    void Play();
    /// Ends the emission; particles in the air live on.
    void Stop();
    void Clear();
    /// Emits at once, from this system alone, also while it is stopped.
    void Emit(int count);
    /// Moves on by hand, as when time stands still.
    void Simulate(float seconds);

    bool IsEmitting() const { return emitting; }
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Bounds WorldBounds() override;
    Shape ShapeFor(const Viewpoint& viewpoint) override;

    bool playOnEnable = true;
    bool loop = true;
    float duration = 1;   ///< seconds of one round of emission
    float rate = 0;       ///< particles a second
    int burst = 0;        ///< particles at the start of each round
    int emitMultiple = 1; ///< particles for each one that Emit is asked for, so that Emit(1) can be a shower
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    float angle = 20;
    Vector3 box{1};
    bool worldSpace = true; ///< false: particles move with the object

    Spread lifetime{1, 1};
    Spread speed{2, 2};
    Spread size{0.5f, 0.5f};
    Spread spin;       ///< degrees a second
    float growth = 1;  ///< size at death, as a multiple of the size at birth
    float gravity = 0; ///< multiple of the world's; negative rises
    float drag = 0;    ///< share of the speed lost in a second

    ParticleLook look = ParticleLook::Soft; ///< not used with a material of its own
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 0.05f;     ///< seconds of flight that a streak covers
    std::vector<Color> colors; ///< spread evenly over a particle's life; white if none
    float variety = 0.2f;      ///< how much darker than those a particle may be
    float fadeIn = 0;          ///< share of its life
    float fadeOut = 0.5f;
    float glow = 0; ///< 0 covers what is behind it, 1 only adds light

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float size = 0;
        float turn = 0; ///< radians
        float spin = 0;
        float age = 0;
        float lifetime = 0;
        float shade = 1;
        bool unseen = true;

        float Life() const { return Clamp01(age / lifetime); }
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    Material& DefaultMaterial() const override;

    void Begin();
    void Advance(float seconds);
    void AdvanceEmission(float seconds);
    void Move(Particle& particle, float seconds) const;
    void Spawn(int count, float overSeconds);
    Ray PickLaunch();
    float Pick(const Spread& spread) { return random.Range(spread.least, spread.most); }
    Color ColorAt(float life) const;
    float SizeOf(const Particle& particle) const;
    std::pair<Vector3, Vector3> AxesOf(const Particle& particle, const Viewpoint& viewpoint) const;
    float ApproachOf(const Particle& particle, const Viewpoint& viewpoint) const;
    Particle ToWorld(Particle particle) const;

    std::vector<Particle> particles;
    bool emitting = false;
    bool fresh = false; ///< begun, and not advanced yet
    float clock = 0;
    float owed = 0; ///< the fraction of a particle that the rate has not paid out yet
    Vector3 lastOrigin;
    RandomGenerator random;
    Mesh quads;
};

} // namespace Platform
