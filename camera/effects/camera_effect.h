#pragma once

#include "core/game.h"

namespace Game {

class MultiCamera;

namespace CameraEffects {

enum class Type { Explosion, Stomp, Earthquake, Yes, No, FireKick, SprintShake };

enum class FadeState { FadeIn, Full, FadeOut };

} // namespace CameraEffects

/// A short timed disturbance laid over the camera's pose after the mode and the blend have placed it.
class CameraEffect : public Component {
public:
    static void Describe(TypeInfo<CameraEffect>& type);

    virtual void Init();
    void Play();
    void Stop();
    void Delete();
    /// After each frame while playing.
    void PostUpdate(float deltaTime);
    bool IsInitialized() const { return initialized; }

    bool Loop = false;
    float Length = 1; ///< seconds
    float FadeIn = 0.5f;
    float FadeOut = 0.5f;
    bool Playing = false;

protected:
    virtual void OnPlay() {}
    virtual void OnStop() {}
    virtual void OnUpdate() {}
    /// `amount` weighted by the fade in which the effect is.
    float Faded(float amount) const;
    /// The camera's object, or none.
    Object* CameraObject() const;

    float timeout = 0;
    float timeoutNormalized = 0;
    float fadeInNormalized = 0;
    float fadeOutNormalized = 0;
    float deltaTime = 0;
    CameraEffects::FadeState fadeState = CameraEffects::FadeState::Full;
    Ref<MultiCamera> viewCamera;

private:
    void OnStart() override;

    bool initialized = false;
};

/// A damped spring, stepped by semi-implicit Euler.
struct Spring {
    void Setup(float massValue, float distanceValue, float strength, float dampingValue);
    void AddForce(float force) { velocity += force; }
    float Calculate(float dt);

    float mass = 1;
    float distance = 0;
    float springConstant = 0;
    float damping = 0;
    float acceleration = 0;
    float velocity = 0;
    float springForce = 0;
};

/// Smooth noise for shakes.
namespace SmoothRandom {
Vector3 GetVector3(float speed);
float Get(float speed);
} // namespace SmoothRandom

/// A looping shake while the hero sprints.
class SprintShake : public CameraEffect {
public:
    static void Describe(TypeInfo<SprintShake>& type);
    float Size = 1;
    float Speed = 10;

protected:
    void OnPlay() override { diff = Vector3(0); }
    void OnUpdate() override;

    Vector3 diff{0};
    float size = 0;
};

class Earthquake : public SprintShake {
public:
    static void Describe(TypeInfo<Earthquake>& type);
};

/// The dip of a hard landing; `ImpactVelocity` sets how deep it may go.
class Fall : public CameraEffect {
public:
    static void Describe(TypeInfo<Fall>& type);
    void Init() override;

    float Mass = 0;
    float Distance = 0;
    float Strength = 0;
    float Damping = 0;
    float Force = 0;
    int ForceFrames = 0;
    float ImpactVelocity = 0; ///< units per second

private:
    void OnPlay() override;
    void OnUpdate() override;

    Spring spring;
    int frameCounter = 0;
    float DistanceMax = 0;
};

/// The recoil of a shot: the view tilts up by `KickAngle` degrees and settles.
class FireKick : public CameraEffect {
public:
    static void Describe(TypeInfo<FireKick>& type);

    // Authored on the effect manager's object, as the fall's values are.
    float KickTime = 0;  ///< seconds of the rise
    float KickAngle = 0; ///< degrees; the weapon sets it to its shot's kick

private:
    void OnPlay() override;
    void OnUpdate() override;

    float diff = 0;        ///< the pitch the last update added, taken back by the next
    float kickTimeout = 0; ///< seconds into the kick as the view last stood
};

class Stomp : public CameraEffect {
public:
    static void Describe(TypeInfo<Stomp>& type);
    void Init() override;

    float Mass = 0;
    float Distance = 0;
    float Strength = 0;
    float Damping = 0;

private:
    void OnPlay() override;
    void OnUpdate() override;

    Spring spring;
};

class ExplosionCFX : public CameraEffect {
public:
    static void Describe(TypeInfo<ExplosionCFX>& type);

    float Mass = 0;
    float Distance = 0;
    float Strength = 0;
    float Damping = 0;
    Vector3 position{0}; ///< the blast
    float Size = 1;
    float Speed = 10;

private:
    void OnPlay() override;
    void OnUpdate() override;

    Spring posSpring;
    Vector3 v0{0};
    Vector3 diff{0};
};

/// A nod; `No` shakes the head.
class Yes : public CameraEffect {
public:
    static void Describe(TypeInfo<Yes>& type);

    float Angle = 1; ///< degrees
    float Speed = 10;

protected:
    virtual bool Shakes() const { return false; }

private:
    void OnPlay() override;
    void OnUpdate() override;

    float diff = 0;
    Vector3 origPos{0};
};

class No : public Yes {
public:
    static void Describe(TypeInfo<No>& type);

protected:
    bool Shakes() const override { return true; }
};

} // namespace Game
