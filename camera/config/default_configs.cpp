// The code defaults of the camera configurations, before their files are laid over them.
#include "camera/config/config.h"

namespace Game {

// Builds the default parameter tables for the camera configurations and loads them. Each
// LoadDefault follows one path: it hands named tables to SetModes, overlays the class's own file
// through Deserialize, then lets Config::LoadDefault finish. The on-foot and travel classes share
// table builders, while the others spell their tables out in place. LoadDefault can run twice on
// one object, since EnsureLoaded may call it before OnCreate does, so it builds fresh tables each
// time instead of adding to old ones.
REGISTER_CLASS(ThirdPersonConfigBIG, Config);
REGISTER_CLASS(ThirdPersonConfig, Config);
REGISTER_CLASS(FlyConfig, Config);
REGISTER_CLASS(CarConfig, Config);
REGISTER_CLASS(DeadConfig, Config);
REGISTER_CLASS(CollisionConfig, Config);
REGISTER_CLASS(RPGConfig, Config);
REGISTER_CLASS(RTSConfig, Config);
REGISTER_CLASS(FPSConfig, Config);
REGISTER_CLASS(OrbitConfig, Config);
REGISTER_CLASS(DebugConfig, Config);
REGISTER_CLASS(LookAtConfig, Config);
REGISTER_CLASS(EmptyConfig, Config);

// The bodies are empty because these classes add no fields of their own: their tuning values live
// in the tables and are reached by mode and parameter name.
void ThirdPersonConfigBIG::Describe(TypeInfo<ThirdPersonConfigBIG>&) {}
void ThirdPersonConfig::Describe(TypeInfo<ThirdPersonConfig>&) {}
void FlyConfig::Describe(TypeInfo<FlyConfig>&) {}
void CarConfig::Describe(TypeInfo<CarConfig>&) {}
void DeadConfig::Describe(TypeInfo<DeadConfig>&) {}
void CollisionConfig::Describe(TypeInfo<CollisionConfig>&) {}
void RPGConfig::Describe(TypeInfo<RPGConfig>&) {}
void RTSConfig::Describe(TypeInfo<RTSConfig>&) {}
void FPSConfig::Describe(TypeInfo<FPSConfig>&) {}
void OrbitConfig::Describe(TypeInfo<OrbitConfig>&) {}
void DebugConfig::Describe(TypeInfo<DebugConfig>&) {}
void LookAtConfig::Describe(TypeInfo<LookAtConfig>&) {}
void EmptyConfig::Describe(TypeInfo<EmptyConfig>&) {}

namespace {

using ParamTable = Config::ParamTable;

// Gives the free functions below access to the protected static helpers of Config, which the using
// declarations make public here. It leaves ConfigName pure, so it stays abstract and serves only
// as a name to call through.
struct Defaults : Config {
    using Config::Bool;
    using Config::Range;
    using Config::Selection;
    using Config::String;
    using Config::Vector2;
    using Config::Vector3;
};

// Builds one on-foot table from the four values that differ between modes. Mind the argument
// order: the upper pitch limit comes before the lower one. OnFoot(40, 0, 80, -80) gives FOV 40,
// FollowCoef 0 and a RotationY span of -80 to 80.
ParamTable OnFoot(float fov, float followCoef, float rotationYMax, float rotationYMin)
{
    // Range takes the value first and then its bounds, so Range(2, 0, 10) is a default of 2 within
    // 0 to 10. Arguments passed in should fit the bounds written here: fov 20 to 100, followCoef 0
    // to 10, rotationYMax 0 to 80, rotationYMin -80 to 0.
    return {
        {"FOV", Defaults::Range(fov, 20, 100)},
        {"Distance", Defaults::Range(2, 0, 10)},
        {"RotationSpeedX", Defaults::Range(8, 0, 10)},
        {"RotationSpeedY", Defaults::Range(5, 0, 10)},
        {"RotationYMax", Defaults::Range(rotationYMax, 0, 80)},
        {"RotationYMin", Defaults::Range(rotationYMin, -80, 0)},
        {"TargetOffset", Defaults::Vector3({0, 0, 0})},
        {"FollowCoef", Defaults::Range(followCoef, 0, 10)},
        {"Spring", Defaults::Range(0, 0, 1)},
        {"DefaultYRotation", Defaults::Range(0, -80, 80)},
        {"AutoYRotation", Defaults::Range(0, 0, 1)},
        {"DeadZone", Defaults::Vector2({0, 0})},
        {"Orthographic", Defaults::Bool(false)},
    };
}

// Both on-foot classes call this, so a change here reaches the two of them. Each call makes new
// Params, so the classes do not share any.
std::vector<std::pair<std::string, ParamTable>> OnFootModes()
{
    // The three tables differ only in FOV and FollowCoef: plain is 60 and 1, aim is 40 and 0,
    // still is 60 and 0.
    const ParamTable plain = OnFoot(60, 1, 80, -80);
    const ParamTable aim = OnFoot(40, 0, 80, -80);
    const ParamTable still = OnFoot(60, 0, 80, -80);
    // A table holds shared pointers, so modes listed with the same local name the same Param
    // objects in this list. A mode that needs a different default needs its own OnFoot call, as
    // SuperFlyNearWalls has for its tighter pitch of -50 to 50.
    return {
        {"Default", plain},   {"Crouch", plain},         {"Aim", aim},
        {"Sprint", plain},    {"Ragdoll", plain},        {"MeleeAim", aim},
        {"WallClimb", still}, {"BigFoot", still},        {"MechSpider", still},
        {"SuperFly", still},  {"SuperFlySprint", still}, {"SuperFlyNearWalls", OnFoot(60, 0, 50, -50)},
    };
}

// Shared by the flight and vehicle cameras. It repeats the on-foot basics with fixed values and
// adds the automatic turning and reset parameters.
ParamTable Travel(bool withDefaultYRotation)
{
    ParamTable table{
        {"FOV", Defaults::Range(60, 20, 100)},          {"Distance", Defaults::Range(2, 0, 10)},
        {"RotationSpeedX", Defaults::Range(8, 0, 10)},  {"RotationSpeedY", Defaults::Range(5, 0, 10)},
        {"RotationYMax", Defaults::Range(80, 0, 80)},   {"RotationYMin", Defaults::Range(-80, -80, 0)},
        {"TargetOffset", Defaults::Vector3({0, 0, 0})}, {"FollowCoef", Defaults::Range(1, 0, 10)},
        {"Spring", Defaults::Range(0, 0, 1)},
    };
    // CarConfig passes true and FlyConfig false, so the flight tables get no default entry under
    // this name. Code that reads it must not assume that both classes have it.
    if (withDefaultYRotation)
        table["DefaultYRotation"] = Defaults::Range(0, -80, 80);
    table["AutoYRotation"] = Defaults::Range(0, 0, 1);
    table["DeadZone"] = Defaults::Vector2({0, 0});
    table["WhenRotateSpeed"] = Defaults::Range(20, 0, 300);
    // This range and the three AutoTurn ranges below start above zero, unlike the others in this
    // table, so zero lies outside their bounds.
    table["SpeedRollback"] = Defaults::Range(0.03f, 0.001f, 1);
    table["AutoResetTimeout"] = Defaults::Range(1, 0, 360);
    // The bounds of the minimum and maximum speed overlap and do not tie the two together; it is
    // the defaults, 5 and 180, that put them in order.
    table["AutoTurnMinSpeed"] = Defaults::Range(5, 0.1f, 720);
    table["AutoTurnMaxSpeed"] = Defaults::Range(180, 1, 720);
    table["AutoTurnAcceleration"] = Defaults::Range(1.1f, 1, 10);
    table["AutoReset"] = Defaults::Bool(true);
    table["Orthographic"] = Defaults::Bool(false);
    return table;
}

} // namespace

void ThirdPersonConfigBIG::LoadDefault()
{
    // The defaults go in first so that the file can override them; installing them after
    // Deserialize would put the code values back on top. The base call comes last because it
    // activates "Default", which needs the finished tables. The other LoadDefault methods keep the
    // same order.
    SetModes(OnFootModes());
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

// Starts from the same tables as ThirdPersonConfigBIG, but ConfigName differs, so each class has
// its own file and the two can be tuned apart.
void ThirdPersonConfig::LoadDefault()
{
    SetModes(OnFootModes());
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

void FlyConfig::LoadDefault()
{
    const ParamTable table = Travel(false);
    SetModes({{"Default", table}, {"Glide", table}});
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

void CarConfig::LoadDefault()
{
    // All four vehicle modes start out equal; differences between them come from the file or from
    // later setters.
    const ParamTable table = Travel(true);
    SetModes({{"Default", table}, {"Bike", table}, {"Tank", table}, {"Helicopter", table}});
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

// Has a single RotationSpeed whose range runs from -10 to 10, so it can be negative, where the
// on-foot and travel tables have separate X and Y speeds that start at 0.
void DeadConfig::LoadDefault()
{
    SetModes({{"Default",
               {
                   {"FOV", Range(60, 20, 100)},
                   {"Distance", Range(2, 0, 10)},
                   {"RotationSpeed", Range(0.5f, -10, 10)},
                   {"Angle", Range(50, 0, 80)},
                   {"TargetOffset", Vector3({0, 0, 0})},
                   {"Collision", Bool(true)},
                   {"Orthographic", Bool(false)},
               }}});
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

void CollisionConfig::LoadDefault()
{
    // The Selection default is an index into its option list, so 0 means "Simple", and reordering
    // the options would change the default. ConeSegments is a float Range like the other numbers,
    // with its default 3 at the lower bound. This is the one configuration here without an
    // "Orthographic" entry.
    const ParamTable table{
        {"MinDistance", Range(0.5f, 0, 10)},
        {"ReturnSpeed", Range(0.4f, 0, 1)},
        {"ClipSpeed", Range(0.05f, 0, 1)},
        {"IgnoreCollisionTag", String("Player")},
        {"TransparentCollisionTag", String("CameraTransparent")},
        {"TargetSphereRadius", Range(0.5f, 0, 1)},
        {"RaycastTolerance", Range(0.5f, 0, 1)},
        {"TargetClipSpeed", Range(0.1f, 0, 1)},
        {"ReturnTargetSpeed", Range(0.1f, 0, 1)},
        {"SphereCastRadius", Range(0.1f, 0, 1)},
        {"SphereCastTolerance", Range(0.5f, 0, 1)},
        {"CollisionAlgorithm", Selection(0, {"Simple", "Spherical", "Volumetric"})},
        {"ConeRadius", Vector2({0.5f, 1})},
        {"ConeSegments", Range(3, 3, 10)},
        {"HeadOffset", Range(1.6f, 0, 10)},
        {"NearClipPlane", Range(0.01f, 0, 1)},
    };
    SetModes({{"Default", table}, {"Transformer", table}});
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

// The sample cameras of the development city.

void RPGConfig::LoadDefault()
{
    // Distance, DistanceMin and DistanceMax have the same bounds of 0 to 100, so only the values
    // order them: 2, 10 and 50 by default. Keep the starting distance between the other two when
    // changing one.
    const ParamTable table{
        {"FOV", Range(60, 20, 100)},
        {"Distance", Range(10, 0, 100)},
        {"DistanceMin", Range(2, 0, 100)},
        {"DistanceMax", Range(50, 0, 100)},
        {"ZoomSpeed", Range(0.5f, 0, 10)},
        {"EnableZoom", Bool(true)},
        {"DefaultAngleX", Range(45, -180, 180)},
        {"EnableRotation", Bool(true)},
        {"RotationSpeed", Range(8, 0, 10)},
        {"AngleY", Range(50, 0, 85)},
        {"AngleZoomMin", Range(50, 0, 85)},
        {"TargetOffset", Vector3({0, 0, 0})},
        {"Spring", Range(0, 0, 1)},
        {"DeadZone", Vector2({0, 0})},
        {"Orthographic", Bool(false)},
        {"OrthoMin", Range(1, 0, 100)},
        {"OrthoMax", Range(50, 0, 100)},
    };
    SetModes({{"Default", table}, {"Interior", table}});
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

void RTSConfig::LoadDefault()
{
    // Switches come in both senses: the Enable entries default to true and the Disable entries to
    // false. MapCenter and MapSize are Vector2 values, which carry no bounds, unlike the Range
    // entries.
    const ParamTable table{
        {"FOV", Range(60, 20, 100)},
        {"Distance", Range(10, 0, 100)},
        {"DistanceMin", Range(2, 0, 100)},
        {"DistanceMax", Range(50, 0, 100)},
        {"ZoomSpeed", Range(0.5f, 0, 10)},
        {"EnableZoom", Bool(true)},
        {"EnableRotation", Bool(true)},
        {"DefaultAngleX", Range(45, -180, 180)},
        {"RotationSpeed", Range(8, 0, 10)},
        {"GroundOffset", Range(0, -100, 100)},
        {"AngleY", Range(50, 0, 85)},
        {"AngleZoomMin", Range(50, 0, 85)},
        {"FollowTargetY", Bool(true)},
        {"DraggingMove", Bool(true)},
        {"ScreenBorderMove", Bool(true)},
        {"ScreenBorderOffset", Range(10, 1, 500)},
        {"ScreenBorderSpeed", Range(1, 0, 10)},
        {"KeyMove", Bool(true)},
        {"MoveSpeed", Range(1, 0, 10)},
        {"MapCenter", Vector2({0, 0})},
        {"MapSize", Vector2({100, 100})},
        {"SoftBorder", Range(5, 0, 20)},
        {"DisableHorizontal", Bool(false)},
        {"DisableVertical", Bool(false)},
        {"DragMomentum", Range(1, 0, 3)},
        {"Orthographic", Bool(false)},
        {"OrthoMin", Range(1, 0, 100)},
        {"OrthoMax", Range(50, 0, 100)},
    };
    SetModes({{"Default", table}});
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

void FPSConfig::LoadDefault()
{
    // There is no Distance entry here, unlike in the on-foot tables, so code shared with those
    // cameras cannot count on one.
    const ParamTable table{
        {"FOV", Range(60, 20, 100)},        {"RotationSpeedX", Range(8, 0, 10)},  {"RotationSpeedY", Range(5, 0, 10)},
        {"RotationYMax", Range(80, 0, 80)}, {"RotationYMin", Range(-80, -80, 0)}, {"TargetOffset", Vector3({0, 0, 0})},
        {"Orthographic", Bool(false)},      {"HideTarget", Bool(true)},
    };
    SetModes({{"Default", table}, {"Crouch", table}});
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

void OrbitConfig::LoadDefault()
{
    // The pitch limits reach 90 either way, wider than the 80 of the on-foot and travel tables.
    // Each DragLimit vector holds the pair -10 and 10 for one axis, not a point.
    SetModes({{"Default",
               {
                   {"FOV", Range(60, 20, 100)},
                   {"ZoomSpeed", Range(2, 0, 10)},
                   {"RotationSpeedX", Range(8, 0, 10)},
                   {"RotationSpeedY", Range(5, 0, 10)},
                   {"PanSpeed", Range(1, 0, 10)},
                   {"RotationYMax", Range(90, 0, 90)},
                   {"RotationYMin", Range(-90, -90, 0)},
                   {"DragLimits", Bool(false)},
                   {"DragLimitX", Vector2({-10, 10})},
                   {"DragLimitY", Vector2({-10, 10})},
                   {"DragLimitZ", Vector2({-10, 10})},
                   {"DisablePan", Bool(false)},
                   {"DisableZoom", Bool(false)},
                   {"DisableRotation", Bool(false)},
                   {"TargetInterpolation", Range(0.5f, 0, 1)},
                   {"Orthographic", Bool(false)},
               }}});
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

void DebugConfig::LoadDefault()
{
    // MoveSpeed is bounded by 1 here but by 10 in RTSConfig: bounds belong to each table entry,
    // not to the parameter name.
    SetModes({{"Default",
               {
                   {"FOV", Range(60, 20, 100)},
                   {"Orthographic", Bool(false)},
                   {"RotationSpeedX", Range(8, 0, 10)},
                   {"RotationSpeedY", Range(5, 0, 10)},
                   {"MoveSpeed", Range(0.5f, 0, 1)},
               }}});
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

void LookAtConfig::LoadDefault()
{
    // The braces nest as list of modes, then a pair of mode name and table, then the table's
    // entries. Dropping a level changes what the list is read as.
    SetModes(
        {{"Default", {{"FOV", Range(60, 20, 100)}, {"InterpolateTarget", Bool(true)}, {"Orthographic", Bool(false)}}}});
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

void EmptyConfig::LoadDefault()
{
    // Even a camera that does nothing needs a "Default" mode, because currentMode starts with that
    // name and the base call activates it. A filled table also keeps EnsureLoaded, which tests for
    // empty Params, from loading again on each call.
    SetModes({{"Default", {{"Orthographic", Bool(false)}}}});
    Deserialize(DefaultConfigPath());
    Config::LoadDefault();
}

} // namespace Game
