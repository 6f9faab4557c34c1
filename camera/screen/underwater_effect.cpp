#include "camera/screen/underwater_effect.h"

#include "camera/rig/camera_manager.h"
#include "camera/rig/multi_camera.h"

namespace Game {

REGISTER_CLASS(UnderwaterEffect, Component);
REGISTER_CLASS(PostEffectDrawingCrosshatch, Component);

void UnderwaterEffect::Describe(TypeInfo<UnderwaterEffect>& type)
{
    type.Field("FogColor", &UnderwaterEffect::FogColor)
        .Field("FogDensity", &UnderwaterEffect::FogDensity)
        .Field("FogStartDistance", &UnderwaterEffect::FogStartDistance)
        .Property("IsEffectEnabled", &UnderwaterEffect::IsEffectEnabled)
        .Method("SetDepth", &UnderwaterEffect::SetDepth);
}

void PostEffectDrawingCrosshatch::Describe(TypeInfo<PostEffectDrawingCrosshatch>& type)
{
    type.Field("Width", &PostEffectDrawingCrosshatch::Width);
}

// TODO: fog and the crosshatch filter.
void UnderwaterEffect::EnableEffect()
{
    effectEnabled = true;
}
void UnderwaterEffect::DisableEffect()
{
    effectEnabled = false;
}
void UnderwaterEffect::OnCreate()
{
    ReplaceInstance();
}
void UnderwaterEffect::OnStart() {}
void UnderwaterEffect::OnStep() {}
Ref<Material> PostEffectDrawingCrosshatch::PrepareFilter(int, int)
{
    return {};
}
Material& PostEffectDrawingCrosshatch::GetMaterial()
{
    return *scMaterial;
}
void PostEffectDrawingCrosshatch::OnStart() {}

} // namespace Game
