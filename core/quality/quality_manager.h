#pragma once

#include "core/instance.h"

namespace Platform {
class Slider;
}

namespace Game {

class TabViewController;

enum class QualityLvls { Low, Mid, High, Ultra };

struct ScreenResolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

/// The player's graphics and density settings, kept in the profile and applied to the engine, the camera and traffic.
/// Engine levels 6 to 9 stand for Low to Ultra.
class QualityManager : public Component, public StrictInstance<QualityManager> {
public:
    static constexpr int LowQualityLevelIndex = 6;
    static constexpr int MidQualityLevelIndex = 7;
    static constexpr int HighQualityLevelIndex = 8;
    static constexpr int UltraQualityLevelIndex = 9;
    static constexpr int LowQualityClipPlane = 180;
    static constexpr int MidQualityClipPlane = 250;
    static constexpr int HighQualityClipPlane = 450;
    static constexpr int UltraQualityClipPlane = 650;
    static constexpr float ResolutionReduceFactor = 0.75f;
    static constexpr int MinFarClipPlane = 180;
    static constexpr int MaxFarClipPlane = 650;
    static constexpr int MinCountVehicles = 3;
    static constexpr int MaxCountVehicles = 10;
    static constexpr int MinCountPedestrians = 3;
    static constexpr int MaxCountPedestrians = 10;
    static constexpr float MinCameraSensitivity = 0.2f; ///< the range the settings' slider offers
    static constexpr float MaxCameraSensitivity = 3;
    static constexpr const char* CustomSettingsKey = "CustomSettings";

    static void Describe(TypeInfo<QualityManager>& type);

    static QualityLvls QualityLvl();
    static void ChangeQuality(QualityLvls lvl, bool setNow);
    static void ChangeQuality(int level, bool setNow);
    /// With `change`, the engine level and the far clip follow 2 s later behind the waiting panel.
    static void SetQuality(int level, int farClip, bool change);
    static void SetCountVehicles(int value);
    static void SetCountPedestrians(int value);
    static void ChangeTrafficDensity(int qualityLevel);
    static void SetResolution(int qualityLevel);
    static void ApplyShaderLOD();
    static void ApplyMultiCamerasConfig();
    static void SaveCurrentResolutionAsDefault();

    void ChangeCameraCliping(float farClip);

    static int QualityLevel();
    static void SetQualityLevel(int level);
    static int FarClipPlane();
    static void SetFarClipPlane(int farClip);
    static int CountVehicles();
    static int CountPedestrians();
    static float CameraSensitivity();
    static void SetCameraSensitivity(float sensitivity);
    static bool CustomQualitySettings();
    /// Only ever turns it on.
    static void SetCustomQualitySettings(bool custom);

    static int ShaderLod() { return m_ShaderLod; }
    static ScreenResolution DefaultResolution() { return defaultResolution; }
    static ScreenResolution ReducedResolution() { return reducedResolution; }

    /// Told after every change of level.
    using UpdateQuality = Event<>;
    static inline UpdateQuality updateQuality;

private:
    void OnCreate() override;
    void OnStart() override;

    static inline bool customQualitySettings = false;
    static inline bool resolutionSaved = false;
    static inline ScreenResolution defaultResolution;
    static inline ScreenResolution reducedResolution;
    static inline int m_ShaderLod = 900;
};

/// Covers the screen while the engine switches its quality level.
class WaitingPanelController : public Component {
public:
    static constexpr float WaitSeconds = 2;   ///< of real time before the change
    static constexpr float LingerSeconds = 1; ///< after it

    static void Describe(TypeInfo<WaitingPanelController>& type);

    /// The one remembered, or else the scene's.
    static Ref<WaitingPanelController> Instance();

    void StartWaiting(std::function<void()> callback);

    Ref<Object> PanelWaiting;

private:
    void OnCreate() override { instance = this; }
    Routine Waiting(std::function<void()> callback);

    static inline Ref<WaitingPanelController> instance;
    RoutineHandle waiting;
};

/// A settings button for one quality level.
class QualityButton : public Component {
public:
    static void Describe(TypeInfo<QualityButton>& type);

    void SetQualityLvl();

    QualityLvls QualityLvl = QualityLvls::Low;
    bool ApplyNow = false; ///< off where there is no camera to apply it to
};

/// The far-clip slider of the settings.
class QualitySlider : public Component {
public:
    static void Describe(TypeInfo<QualitySlider>& type);

    void ChangeValue(float value);
    void UpdateSlider();

    bool ApplyNow = false;
    Ref<Slider> slider;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    bool updateOnEnable = true; ///< a value set while enabling is not the player's choice
};

/// Shows the current level on a tab group.
class QualityTabSelector : public Component {
public:
    static void Describe(TypeInfo<QualityTabSelector>& type);

    void UpdateCurrentTab();

    Ref<TabViewController> m_TabController;

private:
    void OnCreate() override;
    void OnEnable() override { UpdateCurrentTab(); }
    void OnDestroy() override;
};

} // namespace Game
