#include "camera/effects/camera_effect.h"

#include "camera/effects/effect_manager.h"
#include "camera/rig/camera_manager.h"
#include "camera/rig/multi_camera.h"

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

// TODO: the effects' motion.
void CameraEffect::Init()
{
    initialized = true;
    Playing = false;
}
void CameraEffect::Play()
{
    timeout = 0;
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
void CameraEffect::PostUpdate(float) {}
float CameraEffect::Faded(float amount) const
{
    return amount;
}
Object* CameraEffect::CameraObject() const
{
    return viewCamera ? &viewCamera->GetObject() : nullptr;
}
void CameraEffect::OnStart() {}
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
    acceleration = springForce / mass;
    velocity += acceleration * dt;
    distance += velocity * dt;
    return distance;
}
Vector3 SmoothRandom::GetVector3(float)
{
    return Vector3(0);
}
float SmoothRandom::Get(float)
{
    return 0;
}
void SprintShake::OnUpdate() {}
void Fall::Init()
{
    CameraEffect::Init();
}
void Fall::OnPlay() {}
void Fall::OnUpdate() {}
void FireKick::OnPlay() {}
void FireKick::OnUpdate() {}
void Stomp::OnPlay() {}
void Stomp::OnUpdate() {}
void ExplosionCFX::OnPlay() {}
void ExplosionCFX::OnUpdate() {}
void Yes::OnPlay() {}
void Yes::OnUpdate() {}

} // namespace Game
