/*
 * Moves and turns the camera for a short time on top of the pose it already has. PostUpdate
 * advances the clock, chooses the fade and ends or restarts the effect, then calls the class's own
 * OnUpdate, which reads that state and writes the pose. Turns are remembered in `diff` and taken
 * back by the next update. The springs' shifts are added to the position found at that moment, so
 * the camera must be placed anew before each update or they pile up. Init has to come before Play,
 * since it finds the camera.
 */
#include "camera/effects/camera_effect.h"

#include "camera/effects/effect_manager.h"
#include "camera/effects/fractal_noise.h"
#include "camera/rig/camera_manager.h"
#include "camera/rig/multi_camera.h"
#include "camera/utils/interpolation.h"
#include "platform/math/random.h"

namespace Game {

REGISTER_CLASS(CameraEffect, Component);
REGISTER_CLASS(SprintShake, CameraEffect);
REGISTER_CLASS(Earthquake, SprintShake);
REGISTER_CLASS(Fall, CameraEffect);
REGISTER_CLASS(FireKick, CameraEffect);
REGISTER_CLASS(Stomp, CameraEffect);
REGISTER_CLASS(ExplosionCFX, CameraEffect);
REGISTER_CLASS(Yes, CameraEffect);
REGISTER_CLASS(No, Yes);

void CameraEffect::Describe(TypeInfo<CameraEffect>& type)
{
    type.Field("Loop", &CameraEffect::Loop)
        .Field("Length", &CameraEffect::Length)
        .Field("FadeIn", &CameraEffect::FadeIn)
        .Field("FadeOut", &CameraEffect::FadeOut)
        .Property("Playing", &CameraEffect::Playing)
        .Method("Play", &CameraEffect::Play)
        .Method("Stop", &CameraEffect::Stop);
}

void SprintShake::Describe(TypeInfo<SprintShake>& type)
{
    type.Field("Size", &SprintShake::Size).Field("Speed", &SprintShake::Speed);
}

void Earthquake::Describe(TypeInfo<Earthquake>&) {}

void Fall::Describe(TypeInfo<Fall>& type)
{
    type.Field("Mass", &Fall::Mass)
        .Field("Distance", &Fall::Distance)
        .Field("Strength", &Fall::Strength)
        .Field("Damping", &Fall::Damping)
        .Field("Force", &Fall::Force)
        .Field("ForceFrames", &Fall::ForceFrames)
        .Field("ImpactVelocity", &Fall::ImpactVelocity);
}

void FireKick::Describe(TypeInfo<FireKick>& type)
{
    type.Field("KickTime", &FireKick::KickTime).Field("KickAngle", &FireKick::KickAngle);
}

void Stomp::Describe(TypeInfo<Stomp>& type)
{
    type.Field("Mass", &Stomp::Mass)
        .Field("Distance", &Stomp::Distance)
        .Field("Strength", &Stomp::Strength)
        .Field("Damping", &Stomp::Damping);
}

void ExplosionCFX::Describe(TypeInfo<ExplosionCFX>& type)
{
    type.Field("Mass", &ExplosionCFX::Mass)
        .Field("Distance", &ExplosionCFX::Distance)
        .Field("Strength", &ExplosionCFX::Strength)
        .Field("Damping", &ExplosionCFX::Damping)
        .Field("position", &ExplosionCFX::position)
        .Field("Size", &ExplosionCFX::Size)
        .Field("Speed", &ExplosionCFX::Speed);
}

void Yes::Describe(TypeInfo<Yes>& type)
{
    type.Field("Angle", &Yes::Angle).Field("Speed", &Yes::Speed);
}

void No::Describe(TypeInfo<No>&) {}

void CameraEffect::Init()
{
    initialized = true;
    // An authored `Playing` of true is cleared, so that the effect does not run before Play has
    // reset its clock.
    Playing = false;
    // The view camera is looked up once, here. With no manager yet, `viewCamera` stays empty,
    // CameraObject returns null and the updates leave the pose alone.
    if (const Ref<CameraManager> manager = CameraManager::Instance())
        viewCamera = manager->ViewCamera;
}

void CameraEffect::OnStart()
{
    // An effect authored on the manager's object joins it before its first frame.
    if (initialized)
        return;
    // Effects made by EffectManager::Create are already registered and initialised and have
    // returned above; a second entry in the list would advance them twice a frame.
    if (const Ref<EffectManager> manager = GetObject().GetComponent<EffectManager>())
        manager->Register(this);
    Init();
}

void CameraEffect::Play()
{
    timeout = 0;
    // The clamped fades are written back to the fields: with a `Length` of 0.3 a `FadeIn` of 0.5
    // becomes 0.3 and stays so if `Length` grows later.
    FadeIn = std::clamp(FadeIn, 0.0f, Length);
    FadeOut = std::clamp(FadeOut, 0.0f, Length);
    Playing = true;
    OnPlay();
}

void CameraEffect::Stop()
{
    Playing = false;
    OnStop();
}

void CameraEffect::Delete()
{
    // Only takes the effect off the manager's list, which ends its updates from there; the
    // component is not destroyed here.
    if (const Ref<EffectManager> manager = EffectManager::Instance())
        manager->Delete(this);
}

void CameraEffect::PostUpdate(float frameTime)
{
    deltaTime = frameTime;
    timeout += frameTime;
    timeoutNormalized = Length > 0 ? Clamp01(timeout / Length) : 1;
    fadeState = CameraEffects::FadeState::Full;
    // With the default second and half-second fades, 0.25 s is half way through the fade in and
    // 0.75 s half way through the fade out. Where the two overlap the fade out wins, because it is
    // tested second.
    if (FadeIn > 0) {
        if (timeout < FadeIn) {
            fadeInNormalized = timeout / FadeIn;
            fadeState = CameraEffects::FadeState::FadeIn;
        } else
            fadeInNormalized = 1;
    }
    if (FadeOut > 0) {
        if (timeout > Length - FadeOut) {
            fadeOutNormalized = (timeout - (Length - FadeOut)) / FadeOut;
            fadeState = CameraEffects::FadeState::FadeOut;
        } else
            fadeOutNormalized = 0;
    }
    // A loop goes through Play, so OnPlay runs again each round and the time past `Length` is
    // dropped rather than carried over.
    if (timeout > Length) {
        if (Loop)
            Play();
        else {
            Playing = false;
            OnStop();
        }
    }
    // Runs on the ending frame too, after OnStop. FireKick needs this: its curve is then at 0, and
    // the last pitch it added is taken back.
    OnUpdate();
}

float CameraEffect::Faded(float amount) const
{
    switch (fadeState) {
    case CameraEffects::FadeState::FadeIn:
        return amount * Interpolation::LerpS3(0, 1, 1 - fadeInNormalized);
    case CameraEffects::FadeState::FadeOut:
        return amount * Interpolation::LerpS2(1, 0, fadeOutNormalized);
    case CameraEffects::FadeState::Full:
        break;
    }
    return amount;
}

Object* CameraEffect::CameraObject() const
{
    return viewCamera ? &viewCamera->GetObject() : nullptr;
}

void Spring::Setup(float massValue, float distanceValue, float strength, float dampingValue)
{
    mass = massValue;
    distance = distanceValue;
    springConstant = strength;
    damping = dampingValue;
    velocity = 0;
}

float Spring::Calculate(float dt)
{
    // The new velocity, not the old one, moves the distance, which keeps a stiff spring steadier.
    // From rest at distance 1 with mass 1, strength 100 and a step of 0.01, the force is -100, the
    // velocity becomes -1 and the distance 0.99.
    springForce = -springConstant * distance - velocity * damping;
    acceleration = mass != 0 ? springForce / mass : 0;
    velocity += acceleration * dt;
    distance += velocity * dt;
    return distance;
}

namespace SmoothRandom {

namespace {

const FractalNoise& Shared()
{
    // One noise serves all shakes and is built on the first call, so effects with equal `Speed`
    // read the same values in the same frame.
    static const FractalNoise fractal(1.27f, 2.04f, 8.36f);
    return fractal;
}

} // namespace

Vector3 GetVector3(float speed)
{
    // At a speed of 10, the first octave crosses one lattice cell in 10 units of Time::Now(). The
    // three fixed second coordinates lie on different rows of the noise, so that the axes do not
    // move together.
    const float t = Time::Now() * 0.01f * speed;
    const FractalNoise& noise = Shared();
    return {noise.HybridMultifractal(t, 15.73f, 0), noise.HybridMultifractal(t, 63.94f, 0),
            noise.HybridMultifractal(t, 0.2f, 0)};
}

float Get(float speed)
{
    return Shared().HybridMultifractal(Time::Now() * speed * 0.0001f, 15.7f, 0.65f);
}

} // namespace SmoothRandom

namespace {

/// Lays a rotation offset over the camera, taking back last frame's, so that modes that read the camera's orientation
/// back do not gather the shake.
void Shake(Object& camera, Vector3& diff, Vector3 offset)
{
    const Vector3 euler = ToEuler(camera.Rotation());
    // If the last offset turned the yaw by 2 and the camera reads 32, a new offset of 1 gives 31,
    // not 33.
    camera.SetRotation(Euler(euler - diff + offset));
    diff = offset;
}

/// The weight of a spring's travel by fade state: scaled by the travel itself while fading.
float SpringWeight(CameraEffects::FadeState state, float travel, float fadeIn, float fadeOut)
{
    // Callers multiply the result by the travel again, so during a fade the shift follows the
    // square of the travel: 0.5 gives 0.25 times the curve.
    switch (state) {
    case CameraEffects::FadeState::FadeIn:
        return travel * Interpolation::LerpS3(0, 1, 1 - fadeIn);
    case CameraEffects::FadeState::FadeOut:
        return travel * Interpolation::LerpS2(1, 0, fadeOut);
    case CameraEffects::FadeState::Full:
        break;
    }
    return 1;
}

} // namespace

void SprintShake::OnUpdate()
{
    Object* camera = CameraObject();
    if (!camera)
        return;
    size = Faded(Size);
    Shake(*camera, diff, SmoothRandom::GetVector3(Speed) * size);
}

void Fall::Init()
{
    CameraEffect::Init();
    // OnPlay sets the spring up again from the same fields, so a change to them takes effect at
    // the next Play, not in mid-fall.
    spring.Setup(Mass, Distance, Strength, Damping);
}

void Fall::OnPlay()
{
    frameCounter = ForceFrames;
    spring.Setup(Mass, Distance, Strength, Damping);
}

void Fall::OnUpdate()
{
    Object* camera = CameraObject();
    if (!camera || Mass <= 0)
        return;
    if (frameCounter > 0) {
        // AddForce goes straight into the velocity, without mass or frame time: a `Force` of 0.5
        // over 3 `ForceFrames` adds 1.5 in all at any frame rate.
        spring.AddForce(Force);
        --frameCounter;
    }
    const float d = spring.Calculate(deltaTime);
    // An impact at 5 units per second allows a dip of 1, and 10 or more allows 2. The cap holds
    // only downward travel; a rebound below 0 passes through it.
    DistanceMax = 2 * Clamp01(ImpactVelocity / 10);
    const float dip = std::min(d, DistanceMax) * SpringWeight(fadeState, d, fadeInNormalized, fadeOutNormalized);
    camera->SetPosition(camera->Position() + Axis::down * dip);
}

void FireKick::OnPlay()
{
    // `diff` is kept: a shot that comes before the last kick has settled takes that kick back first, so a burst
    // cannot leave the view raised.
    KickTime = std::clamp(KickTime, 0.0f, Length);
}

void FireKick::OnUpdate()
{
    Object* camera = CameraObject();
    if (!camera)
        return;
    kickTimeout = timeout;
    float kick = 0;
    // The rise ends level at the full angle and the fall starts and ends level, so the view does
    // not jerk at the join. With `KickAngle` 2, half way up gives 1.25 degrees and half way down
    // 1. A `KickTime` of 0 skips the rise and its division.
    if (kickTimeout < KickTime) {
        const float t = kickTimeout / KickTime;
        kick = KickAngle * (t + t * t - t * t * t);
    } else {
        const float span = Length - KickTime;
        const float t = span > 0 ? Clamp01((kickTimeout - KickTime) / span) : 1;
        kick = KickAngle * (1 - (3 * t * t - 2 * t * t * t));
    }
    Vector3 euler = ToEuler(camera->Rotation());
    // A positive pitch looks down, so the view tilts up by the kick.
    euler.x = euler.x - diff - kick;
    camera->SetRotation(Euler(euler));
    diff = -kick;
}

void Stomp::Init()
{
    CameraEffect::Init();
    spring = {};
}

void Stomp::OnPlay()
{
    // The spring starts at rest, pulled out to `Distance`, and nothing else pushes it, so a
    // `Distance` of 0 gives no movement.
    spring.Setup(Mass, Distance, Strength, Damping);
}

void Stomp::OnUpdate()
{
    Object* camera = CameraObject();
    if (!camera || Mass <= 0)
        return;
    const float d = spring.Calculate(deltaTime);
    camera->SetPosition(camera->Position() +
                        Axis::up * (d * SpringWeight(fadeState, d, fadeInNormalized, fadeOutNormalized)));
}

void ExplosionCFX::OnPlay()
{
    posSpring.Setup(Mass, Distance, Strength, Damping);
    diff = Vector3(0);
    const Object* camera = CameraObject();
    // The direction to the blast is fixed here, so `position` must be set before Play. Positive
    // travel draws the camera towards the blast, negative travel pushes it away.
    v0 = camera ? Normalized(position - camera->Position()) : Vector3(0);
}

void ExplosionCFX::OnUpdate()
{
    Object* camera = CameraObject();
    if (!camera || Mass <= 0)
        return;
    const float d = posSpring.Calculate(deltaTime);
    Shake(*camera, diff, SmoothRandom::GetVector3(Speed) * Faded(Size));
    camera->SetPosition(camera->Position() +
                        v0 * (d * SpringWeight(fadeState, d, fadeInNormalized, fadeOutNormalized)));
}

void Yes::OnPlay()
{
    const Object* camera = CameraObject();
    origPos = camera ? camera->Position() : Vector3(0);
    diff = 0;
}

void Yes::OnUpdate()
{
    Object* camera = CameraObject();
    if (!camera)
        return;
    const float size = Faded(Angle);
    // The camera is held where it stood at Play, whatever the mode does meanwhile; the fade out
    // leads it from there to its current place instead of letting it jump.
    if (fadeState == CameraEffects::FadeState::FadeOut)
        camera->SetPosition(Interpolation::LerpS2(origPos, camera->Position(), fadeOutNormalized));
    else
        camera->SetPosition(origPos);
    // `Speed` is in radians per unit of `timeout`, and the sine starts at 0, so the first swing
    // grows out of the resting view.
    const float a = std::sin(timeout * Speed);
    Vector3 euler = ToEuler(camera->Rotation());
    float& axis = Shakes() ? euler.y : euler.x;
    axis = axis - diff + size * a;
    diff = size * a;
    camera->SetRotation(Euler(euler));
}

} // namespace Game
