#pragma once

#include "core/game.h"
#include "platform/base/ordered_map.h"

namespace Game {

/// A camera's tuning table: per configuration mode ("Default", "Aim", "Sprint"...) a set of named, typed parameters,
/// built in code, overlaid from "Config/<class>.json", and blended over the mode's transition time when the mode
/// changes. One subclass per kind of camera.
class Config : public Component {
public:
    static void Describe(TypeInfo<Config>& type);

    /// Also the kind names of the files.
    enum class ConfigValue { Bool, Range, Vector3, Vector2, String, Selection };

    /// One typed parameter.
    class Param {
    public:
        virtual ~Param() = default;
        virtual ConfigValue Type() const = 0;
        /// The array of a file: the kind name and then the values.
        virtual std::vector<Value> Serialize() const = 0;
        /// Throws on an array that does not fit the kind.
        virtual void Deserialize(const std::vector<Value>& values) = 0;
        /// Becomes the blend of `p0`, where the blend began, and `p1`, its target.
        virtual void Interpolate(const Param& p0, const Param& p1, float t) = 0;
        virtual void Set(const Param& p) = 0;
        virtual std::shared_ptr<Param> Clone() const = 0;
    };

    struct RangeParam final : Param {
        ConfigValue Type() const override { return ConfigValue::Range; }
        std::vector<Value> Serialize() const override;
        void Deserialize(const std::vector<Value>& values) override;
        void Interpolate(const Param& p0, const Param& p1, float t) override;
        void Set(const Param& p) override;
        std::shared_ptr<Param> Clone() const override;
        float value = 0;
        float min = 0;
        float max = 0;
    };

    struct Vector3Param final : Param {
        ConfigValue Type() const override { return ConfigValue::Vector3; }
        std::vector<Value> Serialize() const override;
        void Deserialize(const std::vector<Value>& values) override;
        void Interpolate(const Param& p0, const Param& p1, float t) override;
        void Set(const Param& p) override;
        std::shared_ptr<Param> Clone() const override;
        Platform::Vector3 value{0};
    };

    struct Vector2Param final : Param {
        ConfigValue Type() const override { return ConfigValue::Vector2; }
        std::vector<Value> Serialize() const override;
        void Deserialize(const std::vector<Value>& values) override;
        void Interpolate(const Param& p0, const Param& p1, float t) override;
        void Set(const Param& p) override;
        std::shared_ptr<Param> Clone() const override;
        Platform::Vector2 value{0};
    };

    struct StringParam final : Param {
        ConfigValue Type() const override { return ConfigValue::String; }
        std::vector<Value> Serialize() const override;
        void Deserialize(const std::vector<Value>& values) override;
        void Interpolate(const Param& p0, const Param& p1, float t) override;
        void Set(const Param& p) override;
        std::shared_ptr<Param> Clone() const override;
        std::string value;
    };

    struct BoolParam final : Param {
        ConfigValue Type() const override { return ConfigValue::Bool; }
        std::vector<Value> Serialize() const override;
        void Deserialize(const std::vector<Value>& values) override;
        void Interpolate(const Param& p0, const Param& p1, float t) override;
        void Set(const Param& p) override;
        std::shared_ptr<Param> Clone() const override;
        bool value = false;
    };

    struct SelectionParam final : Param {
        ConfigValue Type() const override { return ConfigValue::Selection; }
        std::vector<Value> Serialize() const override;
        void Deserialize(const std::vector<Value>& values) override;
        void Interpolate(const Param& p0, const Param& p1, float t) override;
        void Set(const Param& p) override;
        std::shared_ptr<Param> Clone() const override;
        int Find(std::string_view text) const;
        int index = 0;
        std::vector<std::string> value;
    };

    using ParamPtr = std::shared_ptr<Param>;
    using ParamTable = OrderedMap<std::string, ParamPtr>;
    using OnTransitMode = std::function<void(const std::string& newMode, float t)>;
    using OnTransitionStart = std::function<void(const std::string& oldMode, const std::string& newMode)>;

    static constexpr float DefaultTransition = 0.25f;

    /// The folder beside the game that may hold a configuration file per class; empty where the game has none.
    static std::string ResourceDir();
    static constexpr std::string_view ResourceDirRel = "Config/";

    /// Builds the class's defaults, overlays its file and activates "Default" with no blend pending.
    virtual void LoadDefault();
    /// Loads the tables now if the component has not been created yet.
    void EnsureLoaded()
    {
        if (Params.empty())
            LoadDefault();
    }
    /// The name of its file, without ".json".
    virtual std::string ConfigName() const = 0;
    std::string DefaultConfigPath() const;
    void RefreshResourceAsset();
    void Deserialize(const std::string& path);
    void Serialize(const std::string& path) const;
    /// Lays a configuration text over the tables; false when it is no table of modes.
    bool DeserializeText(std::string_view text);

    bool SetCameraMode(const std::string& mode);
    const std::string& GetCurrentMode() const { return currentMode; }
    float GetTransitionTime(const std::string& mode) const;
    /// One step of the blend toward the current mode's table.
    void Update();
    void AddMode(const std::string& name);
    void DeleteMode(const std::string& name);
    void EnableLiveGUI(bool on);
    bool IsLiveGUIEnabled() const { return enableLiveGUI; }
    /// The live tuning window: a control for every parameter of the modes shown, and the transition times.
    void GUIWindow();

    bool GetBool(const std::string& mode, const std::string& name) const;
    bool GetBool(const std::string& name) const;
    float GetFloat(const std::string& mode, const std::string& name) const;
    float GetFloat(const std::string& name) const;
    float GetFloatMin(const std::string& mode, const std::string& name) const;
    float GetFloatMin(const std::string& name) const;
    float GetFloatMax(const std::string& mode, const std::string& name) const;
    float GetFloatMax(const std::string& name) const;
    Platform::Vector3 GetVector3(const std::string& mode, const std::string& name) const;
    Platform::Vector3 GetVector3(const std::string& name) const;
    Platform::Vector3 GetVector3Direct(const std::string& name) const;
    Platform::Vector2 GetVector2(const std::string& mode, const std::string& name) const;
    Platform::Vector2 GetVector2(const std::string& name) const;
    std::optional<std::string> GetString(const std::string& mode, const std::string& name) const;
    std::optional<std::string> GetString(const std::string& name) const;
    std::optional<std::string> GetSelection(const std::string& mode, const std::string& name) const;
    std::optional<std::string> GetSelection(const std::string& name) const;
    bool IsBool(const std::string& name) const;
    bool IsFloat(const std::string& name) const;
    bool IsVector3(const std::string& name) const;

    void SetBool(const std::string& mode, const std::string& name, bool value);
    void SetFloat(const std::string& mode, const std::string& name, float value);
    void SetVector3(const std::string& mode, const std::string& name, Platform::Vector3 value);
    void SetVector2(const std::string& mode, const std::string& name, Platform::Vector2 value);
    void SetString(const std::string& mode, const std::string& name, const std::string& value);
    void SetSelection(const std::string& mode, const std::string& name, int index);
    void SetSelection(const std::string& mode, const std::string& name, const std::string& option);

    static void CopyParams(const ParamTable& src, ParamTable& dst);

    OrderedMap<std::string, ParamTable> Params;
    OrderedMap<std::string, float> Transitions;
    Ref<TextAsset> ResourceAsset;
    OnTransitMode TransitCallback;
    OnTransitionStart TransitionStartCallback;
    int ModeIndex = 0;
    Platform::Vector2 WindowPos{10, 10};
    Platform::Vector2 WindowSize{400, 800};

protected:
    /// Helpers for the default tables of the subclasses.
    static ParamPtr Range(float value, float min, float max);
    static ParamPtr Bool(bool value);
    static ParamPtr Vector3(Platform::Vector3 value);
    static ParamPtr Vector2(Platform::Vector2 value);
    static ParamPtr String(std::string value);
    static ParamPtr Selection(int index, std::vector<std::string> options);
    /// Installs the modes in order with the same table, each with the default transition.
    void SetModes(const std::vector<std::pair<std::string, ParamTable>>& modes);

private:
    void OnCreate() override { LoadDefault(); }
    void OnFrame() override { Update(); }
    const Param* Find(const std::string& mode, const std::string& name) const;
    Param* Find(const std::string& mode, const std::string& name);
    const Param* Current(const std::string& name) const;
    const Param* Target(const std::string& name) const;
    bool ParamControl(const std::string& mode, const std::string& name, ParamPtr& param);

    std::string currentMode = "Default";
    float transitionTime = 0;
    ParamTable currParams;
    ParamTable oldParams;
    bool enableLiveGUI = false;
    int modeIndex = 0;
    bool showTransitions = false;
};

/// The on-foot camera. Its twin `ThirdPersonConfig` builds the same table.
class ThirdPersonConfigBIG : public Config {
public:
    static void Describe(TypeInfo<ThirdPersonConfigBIG>& type);
    void LoadDefault() override;
    std::string ConfigName() const override { return "ThirdPersonConfigBIG"; }
};

class ThirdPersonConfig : public Config {
public:
    static void Describe(TypeInfo<ThirdPersonConfig>& type);
    void LoadDefault() override;
    std::string ConfigName() const override { return "ThirdPersonConfig"; }
};

/// The camera of flight and gliding.
class FlyConfig : public Config {
public:
    static void Describe(TypeInfo<FlyConfig>& type);
    void LoadDefault() override;
    std::string ConfigName() const override { return "FlyConfig"; }
};

/// The chase camera of vehicles: "Default", "Bike", "Tank", "Helicopter".
class CarConfig : public Config {
public:
    static void Describe(TypeInfo<CarConfig>& type);
    void LoadDefault() override;
    std::string ConfigName() const override { return "CarConfig"; }
};

class DeadConfig : public Config {
public:
    static void Describe(TypeInfo<DeadConfig>& type);
    void LoadDefault() override;
    std::string ConfigName() const override { return "DeadConfig"; }
};

/// What keeps the camera out of walls: "Default" and "Transformer".
class CollisionConfig : public Config {
public:
    static void Describe(TypeInfo<CollisionConfig>& type);
    void LoadDefault() override;
    std::string ConfigName() const override { return "CollisionConfig"; }
};

/// The role-playing sample camera: "Default" and "Interior".
class RPGConfig : public Config {
public:
    static void Describe(TypeInfo<RPGConfig>& type);
    void LoadDefault() override;
    std::string ConfigName() const override { return "RPGConfig"; }
};

/// The strategy sample camera over a ground plane.
class RTSConfig : public Config {
public:
    static void Describe(TypeInfo<RTSConfig>& type);
    void LoadDefault() override;
    std::string ConfigName() const override { return "RTSConfig"; }
};

/// The first-person sample camera: "Default" and "Crouch".
class FPSConfig : public Config {
public:
    static void Describe(TypeInfo<FPSConfig>& type);
    void LoadDefault() override;
    std::string ConfigName() const override { return "FPSConfig"; }
};

/// The orbit viewer's sample camera.
class OrbitConfig : public Config {
public:
    static void Describe(TypeInfo<OrbitConfig>& type);
    void LoadDefault() override;
    std::string ConfigName() const override { return "OrbitConfig"; }
};

/// The free-flight debug camera.
class DebugConfig : public Config {
public:
    static void Describe(TypeInfo<DebugConfig>& type);
    void LoadDefault() override;
    std::string ConfigName() const override { return "DebugConfig"; }
};

/// The camera that turns toward a point.
class LookAtConfig : public Config {
public:
    static void Describe(TypeInfo<LookAtConfig>& type);
    void LoadDefault() override;
    std::string ConfigName() const override { return "LookAtConfig"; }
};

/// The camera mode that does nothing.
class EmptyConfig : public Config {
public:
    static void Describe(TypeInfo<EmptyConfig>& type);
    void LoadDefault() override;
    std::string ConfigName() const override { return "EmptyConfig"; }
};

} // namespace Game
