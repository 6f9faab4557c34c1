#include "camera/effects/camera_effect.h"

#include "camera/effects/effect_manager.h"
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
    Playing = false;
    if (const Ref<CameraManager> manager = CameraManager::Instance())
        viewCamera = manager->ViewCamera;
}

void CameraEffect::OnStart()
{
    // An effect authored on the manager's object joins it before its first frame.
    if (initialized)
        return;
    if (const Ref<EffectManager> manager = GetObject().GetComponent<EffectManager>())
        manager->Register(this);
    Init();
}

void CameraEffect::Play()
{
    timeout = 0;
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
    if (const Ref<EffectManager> manager = EffectManager::Instance())
        manager->Delete(this);
}

void CameraEffect::PostUpdate(float frameTime)
{
    deltaTime = frameTime;
    timeout += frameTime;
    timeoutNormalized = Length > 0 ? Clamp01(timeout / Length) : 1;
    fadeState = CameraEffects::FadeState::Full;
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
    if (timeout > Length) {
        if (Loop)
            Play();
        else {
            Playing = false;
            OnStop();
        }
    }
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
    springForce = -springConstant * distance - velocity * damping;
    acceleration = mass != 0 ? springForce / mass : 0;
    velocity += acceleration * dt;
    distance += velocity * dt;
    return distance;
}

namespace SmoothRandom {

namespace {

/// Classic gradient noise in two dimensions over a shuffled table of 256 entries.
class Perlin {
public:
    Perlin()
    {
        RandomGenerator random(0x5eed);
        for (int i = 0; i < size; ++i) {
            permutation[i] = i;
            Vector2 gradient(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
            gradients[i] = Normalized(gradient);
        }
        for (int i = size - 1; i > 0; --i)
            std::swap(permutation[i], permutation[random.Range(0, i + 1)]);
        for (int i = 0; i < size + 2; ++i) {
            permutation[size + i] = permutation[i % size];
            gradients[size + i] = gradients[i % size];
        }
    }

    float Noise(float x, float y) const
    {
        constexpr float offset = 4096;
        const auto split = [](float t, int& low, int& high, float& r0, float& r1) {
            const float shifted = t + offset;
            const int whole = static_cast<int>(shifted);
            low = whole & mask;
            high = (low + 1) & mask;
            r0 = shifted - static_cast<float>(whole);
            r1 = r0 - 1;
        };
        int bx0, bx1, by0, by1;
        float rx0, rx1, ry0, ry1;
        split(x, bx0, bx1, rx0, rx1);
        split(y, by0, by1, ry0, ry1);
        const int i = permutation[bx0];
        const int j = permutation[bx1];
        const auto corner = [&](int index, float rx, float ry) { return Dot(gradients[index], Vector2(rx, ry)); };
        const float sx = SCurve(rx0);
        const float sy = SCurve(ry0);
        const float a = Mix(corner(permutation[i + by0], rx0, ry0), corner(permutation[j + by0], rx1, ry0), sx);
        const float b = Mix(corner(permutation[i + by1], rx0, ry1), corner(permutation[j + by1], rx1, ry1), sx);
        return Mix(a, b, sy);
    }

private:
    static constexpr int size = 256;
    static constexpr int mask = 255;

    static float SCurve(float t) { return t * t * (3 - 2 * t); }
    static float Mix(float a, float b, float t) { return a + t * (b - a); }

    std::array<int, 2 * size + 2> permutation{};
    std::array<Vector2, 2 * size + 2> gradients{};
};

/// Sums octaves of noise whose weights follow the running result, so that calm stretches stay calm.
class FractalNoise {
public:
    FractalNoise(float h, float lacunarityValue, float octavesValue)
        : lacunarity(lacunarityValue), octaves(octavesValue), whole(static_cast<int>(octavesValue)),
          exponent(static_cast<size_t>(whole) + 1, std::pow(lacunarityValue, -h))
    {
    }

    float HybridMultifractal(float x, float y, float offset) const
    {
        float result = (noise.Noise(x, y) + offset) * exponent[0];
        float weight = result;
        x *= lacunarity;
        y *= lacunarity;
        int i = 1;
        for (; i < whole; ++i) {
            weight = std::min(weight, 1.0f) * (noise.Noise(x, y) + offset) * exponent[i];
            result += weight;
            x *= lacunarity;
            y *= lacunarity;
        }
        result += (octaves - static_cast<float>(whole)) * noise.Noise(x, y) *
                  exponent[std::min<size_t>(i, exponent.size() - 1)];
        return result;
    }

private:
    Perlin noise;
    float lacunarity;
    float octaves;
    int whole;
    std::vector<float> exponent;
};

const FractalNoise& Shared()
{
    static const FractalNoise fractal(1.27f, 2.04f, 8.36f);
    return fractal;
}

} // namespace

Vector3 GetVector3(float speed)
{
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
    camera.SetRotation(Euler(euler - diff + offset));
    diff = offset;
}

/// The weight of a spring's travel by fade state: scaled by the travel itself while fading.
float SpringWeight(CameraEffects::FadeState state, float travel, float fadeIn, float fadeOut)
{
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
        spring.AddForce(Force);
        --frameCounter;
    }
    const float d = spring.Calculate(deltaTime);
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
    float kick = 0;
    if (timeout < KickTime) {
        const float t = timeout / KickTime;
        kick = KickAngle * (t + t * t - t * t * t);
    } else {
        const float span = Length - KickTime;
        const float t = span > 0 ? Clamp01((timeout - KickTime) / span) : 1;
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
    if (fadeState == CameraEffects::FadeState::FadeOut)
        camera->SetPosition(Interpolation::LerpS2(origPos, camera->Position(), fadeOutNormalized));
    else
        camera->SetPosition(origPos);
    const float a = std::sin(timeout * Speed);
    Vector3 euler = ToEuler(camera->Rotation());
    float& axis = Shakes() ? euler.y : euler.x;
    axis = axis - diff + size * a;
    diff = size * a;
    camera->SetRotation(Euler(euler));
}

} // namespace Game
