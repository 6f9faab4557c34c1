/*
 * Keeps the enabled lights and environments in one list per type, in the order they were enabled,
 * and takes the last as the one that holds. Disabling one removes it wherever it stands, so the
 * one enabled before it can take over again. Without an environment, a shared default atmosphere
 * answers instead.
 */
#include "platform/render/environment.h"

#include "platform/base/immortal.h"
#include "platform/render/pipeline/stock_asset.h"
#include "platform/scene/frame.h"

namespace Platform {
namespace {

template <class T>
std::vector<T*>& Enabled()
{
    // The pointers do not own: OnDisable must take a component out before it is destroyed, or
    // Current would hand out a dangling one.
    return Immortal<std::vector<T*>>();
}

Atmosphere defaultAtmosphere;

// Callers of Current may write to the default, so a reset restores it; otherwise their changes
// would carry over.
const PhaseHook resetAtmosphere(Phase::Reset, [] { defaultAtmosphere = {}; });

} // namespace

REGISTER_CLASS(Light, Component);
REGISTER_CLASS(Environment, Component);

void Light::Describe(TypeInfo<Light>& type)
{
    type.Field("color", &Light::color).Field("intensity", &Light::intensity);
}

Ref<Light> Light::Current()
{
    return Enabled<Light>().empty() ? nullptr : Enabled<Light>().back();
}

Quaternion Light::DefaultRotation()
{
    return Euler(42, 55, 0);
}

void Light::OnEnable()
{
    Enabled<Light>().push_back(this);
}

void Light::OnDisable()
{
    std::erase(Enabled<Light>(), this);
}

void Fog::Describe(TypeInfo<Fog>& type)
{
    type.Field("on", &Fog::on).Field("color", &Fog::color).Field("start", &Fog::start).Field("end", &Fog::end);
}

void Environment::Describe(TypeInfo<Environment>& type)
{
    type.Field("skyLight", &Environment::skyLight)
        .Field("groundLight", &Environment::groundLight)
        .Field("horizonColor", &Environment::horizonColor)
        .Field("zenithColor", &Environment::zenithColor)
        .Field("cloudCover", &Environment::cloudCover)
        .Field("haze", &Environment::haze)
        .Field("wind", &Environment::wind)
        .Field("fog", &Environment::fog);
}

Atmosphere& Environment::Current()
{
    // Both branches refer to an existing Atmosphere, so a caller's change reaches the component
    // itself, not a copy.
    return Enabled<Environment>().empty() ? defaultAtmosphere : *Enabled<Environment>().back();
}

Material& Environment::SkyMaterial()
{
    static StockAsset<Material> sky("materials/sky");
    return *sky;
}

void Environment::OnEnable()
{
    Enabled<Environment>().push_back(this);
}

void Environment::OnDisable()
{
    std::erase(Enabled<Environment>(), this);
}

} // namespace Platform
