/*
 * Changes quality settings by writing them to the profile and pushing them to the engine, the
 * camera rig and traffic. The controls call the static ChangeQuality, which picks a far clip for
 * the level and passes both to SetQuality; that stores them and raises updateQuality. The slider
 * and the tab selector listen to that event and read the new values back from the profile, so it
 * is the state they all share. Switching the engine level itself is left to
 * WaitingPanelController, which runs it as a delayed callback.
 */
#include "core/quality/quality_manager.h"

#include "camera/controls/touch_widgets.h"
#include "camera/rig/camera_manager.h"
#include "camera/rig/multi_camera.h"
#include "city/traffic/traffic_manager.h"
#include "core/profile/base_profile.h"
#include "platform/device/screen.h"
#include "platform/render/graphics.h"
#include "platform/ui/controls/slider.h"
#include "shell/toolkit/tab_view.h"

namespace Game {

REGISTER_CLASS(QualityManager, Component);
REGISTER_CLASS(WaitingPanelController, Component);
REGISTER_CLASS(QualityButton, Component);
REGISTER_CLASS(QualitySlider, Component);
REGISTER_CLASS(QualityTabSelector, Component);

namespace {

// Saved values are found by these strings; with a changed key an existing profile would read as
// the default.
constexpr const char* VehiclesKey = "MaxCountVehicles";
constexpr const char* PedestriansKey = "MaxCountPedestrians";
constexpr const char* SensitivityKey = "cameraSensitivity";
constexpr int DefaultCount = 5;

std::string SettingKey(SystemSettingsList setting)
{
    return std::string(EnumName(setting));
}

// Gives 250, 450 and 650 for levels 7, 8 and 9, the same as the named clip planes. Level 6 would
// give 50, which is why ChangeQuality passes LowQualityClipPlane for Low instead of calling this.
int FarClipOf(int level)
{
    return level * 200 - 1150;
}

/// Only where the scene has a camera rig: the menu has none.
void SetCameraFarClip(float farClip)
{
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (cameras && cameras->ViewCamera)
        cameras->ViewCamera->SetCameraFarClipPlan(farClip);
}

} // namespace

void QualityManager::Describe(TypeInfo<QualityManager>& type)
{
    type.Method("ChangeCameraCliping", &QualityManager::ChangeCameraCliping)
        .Property("QualityLevel", &QualityManager::QualityLevel)
        .Property("FarClipPlane", &QualityManager::FarClipPlane)
        .Property("ShaderLod", &QualityManager::ShaderLod);
}

void QualityManager::OnCreate()
{
    ReplaceInstance();
    // The flag is cached in a static here, so CustomQualitySettings reads false until a manager
    // has been created or the flag is set.
    customQualitySettings = BaseProfile::ResolveValue(CustomSettingsKey, false);
    // resolutionSaved is static, so a manager created in a later scene keeps the size recorded
    // first.
    if (!resolutionSaved)
        SaveCurrentResolutionAsDefault();
}

void QualityManager::OnStart()
{
    // Applies the saved far clip and not the level's standard one, so a distance of 300 chosen on
    // the slider at level 7 survives a restart.
    SetQuality(QualityLevel(), FarClipPlane(), true);
    CameraSensitivitySlider::SetSensitivityValue(CameraSensitivity());
}

QualityLvls QualityManager::QualityLvl()
{
    switch (QualityLevel()) {
    case MidQualityLevelIndex:
        return QualityLvls::Mid;
    case HighQualityLevelIndex:
        return QualityLvls::High;
    case UltraQualityLevelIndex:
        return QualityLvls::Ultra;
    // Any level outside 7 to 9 counts as Low.
    default:
        return QualityLvls::Low;
    }
}

void QualityManager::ChangeQuality(QualityLvls lvl, bool setNow)
{
    // Depends on the enumerators being in the same order as the engine levels without gaps: Mid is
    // 1, so it becomes 7.
    ChangeQuality(LowQualityLevelIndex + static_cast<int>(lvl), setNow);
}

void QualityManager::ChangeQuality(int level, bool setNow)
{
    // Level 6 and anything out of range both end up as Low with a far clip of 180.
    if (level < MidQualityLevelIndex || level > UltraQualityLevelIndex)
        SetQuality(LowQualityLevelIndex, LowQualityClipPlane, setNow);
    else
        SetQuality(level, FarClipOf(level), setNow);
}

void QualityManager::SetQuality(int level, int farClip, bool change)
{
    // The callback captures its values by copy because it runs after this function has returned.
    // If no waiting panel is found, the engine level and the camera stay as they are, while
    // everything below still happens.
    if (change)
        if (const Ref<WaitingPanelController> waiting = WaitingPanelController::Instance())
            waiting->StartWaiting([level, farClip] {
                Graphics::SetQualityLevel(level);
                SetCameraFarClip(farClip);
            });
    SetResolution(level);
    ChangeTrafficDensity(level);
    // Must come before the two Apply calls, which take no level and read it back from the profile;
    // otherwise they would work with the previous one.
    SetQualityLevel(level);
    ApplyShaderLOD();
    ApplyMultiCamerasConfig();
    SetFarClipPlane(farClip);
    // Raised last, since the listeners read the level and the far clip from the profile and need
    // both to be stored.
    updateQuality();
}

void QualityManager::SetResolution(int qualityLevel)
{
    if (!resolutionSaved)
        SaveCurrentResolutionAsDefault();
    // The screen keeps its size; the cameras draw the reduced picture and it is stretched to fill it.
    Graphics::SetRenderScale(qualityLevel == LowQualityLevelIndex ? ResolutionReduceFactor : 1.0f);
}

void QualityManager::SaveCurrentResolutionAsDefault()
{
    defaultResolution = {Screen::Width(), Screen::Height(), 60};
    // The casts cut the fraction off: a screen of 1366 by 768 gives 1024 by 576.
    reducedResolution = {static_cast<int>(defaultResolution.width * ResolutionReduceFactor),
                         static_cast<int>(defaultResolution.height * ResolutionReduceFactor), 60};
    resolutionSaved = true;
}

void QualityManager::ChangeTrafficDensity(int qualityLevel)
{
    // Low overwrites the saved counts with the minimum of 3, so moving up to a higher level later
    // starts from 3 and not from the earlier choice. The other levels store and apply the saved
    // counts again, or 5 if there are none.
    if (qualityLevel == LowQualityLevelIndex) {
        SetCountPedestrians(MinCountPedestrians);
        SetCountVehicles(MinCountVehicles);
        return;
    }
    SetCountPedestrians(CountPedestrians());
    SetCountVehicles(CountVehicles());
}

void QualityManager::SetCountVehicles(int value)
{
    // The count is saved within 3 to 10, so 12 is stored as 10. In a scene without a
    // TrafficManager only the profile changes.
    BaseProfile::StoreValue(std::clamp(value, MinCountVehicles, MaxCountVehicles), VehiclesKey);
    TrafficSlider::UpdteValue();
    if (TrafficManager::HasInstance())
        TrafficManager::Instance()->MaxCountVehicles = value;
}

void QualityManager::SetCountPedestrians(int value)
{
    BaseProfile::StoreValue(std::clamp(value, MinCountPedestrians, MaxCountPedestrians), PedestriansKey);
    TrafficSlider::UpdteValue();
    if (TrafficManager::HasInstance())
        TrafficManager::Instance()->MaxCountPedestrians = value;
}

// Picks the value from the stored level, 700 for level 7 up to 900 for level 9 and 600 for
// anything else, and remembers it for the ShaderLod property.
void QualityManager::ApplyShaderLOD()
{
    switch (QualityLevel()) {
    case MidQualityLevelIndex:
        m_ShaderLod = 700;
        break;
    case HighQualityLevelIndex:
        m_ShaderLod = 800;
        break;
    case UltraQualityLevelIndex:
        m_ShaderLod = 900;
        break;
    default:
        m_ShaderLod = 600;
        break;
    }
    Graphics::SetShaderLod(m_ShaderLod);
}

void QualityManager::ApplyMultiCamerasConfig()
{
    // True from level 8 up, so Low and Mid both pass false.
    if (const Ref<CameraManager> cameras = CameraManager::Instance())
        cameras->SetMultiCamerasConfig(QualityLevel() >= HighQualityLevelIndex);
}

// Takes effect at once, without the waiting panel and without raising updateQuality. The camera
// and the profile get the same truncated number, so 300.7 becomes 300 in both.
void QualityManager::ChangeCameraCliping(float farClip)
{
    const int truncated = static_cast<int>(farClip);
    SetCameraFarClip(static_cast<float>(truncated));
    SetFarClipPlane(truncated);
}

int QualityManager::QualityLevel()
{
    // A profile with no saved level reads as Low.
    return BaseProfile::ResolveValue(SettingKey(SystemSettingsList::QualityLevel), LowQualityLevelIndex);
}

void QualityManager::SetQualityLevel(int level)
{
    BaseProfile::StoreValue(level, SettingKey(SystemSettingsList::QualityLevel));
}

// A saved value beyond what the settings offer is damage, and is read as the nearest one they do offer: a camera that
// sees no distance shows no city, one that turns at no speed or a huge one cannot be played, and a count without
// bounds would fill the streets with traffic.

int QualityManager::FarClipPlane()
{
    return std::clamp(BaseProfile::ResolveValue(SettingKey(SystemSettingsList::FarClipPlane), LowQualityClipPlane),
                      MinFarClipPlane, MaxFarClipPlane);
}

void QualityManager::SetFarClipPlane(int farClip)
{
    // Stored as given; FarClipPlane brings it into range when it is read, so a stored 900 comes
    // back as 650.
    BaseProfile::StoreValue(farClip, SettingKey(SystemSettingsList::FarClipPlane));
}

int QualityManager::CountVehicles()
{
    return std::clamp(BaseProfile::ResolveValue(VehiclesKey, DefaultCount), MinCountVehicles, MaxCountVehicles);
}

int QualityManager::CountPedestrians()
{
    return std::clamp(BaseProfile::ResolveValue(PedestriansKey, DefaultCount), MinCountPedestrians,
                      MaxCountPedestrians);
}

float QualityManager::CameraSensitivity()
{
    return std::clamp(BaseProfile::ResolveValue(SensitivityKey, 1.0f), MinCameraSensitivity, MaxCameraSensitivity);
}

void QualityManager::SetCameraSensitivity(float sensitivity)
{
    BaseProfile::StoreValue(sensitivity, SensitivityKey);
}

bool QualityManager::CustomQualitySettings()
{
    return customQualitySettings;
}

void QualityManager::SetCustomQualitySettings(bool custom)
{
    // Passing false changes nothing, and an already set flag saves the second write to the
    // profile.
    if (!custom || customQualitySettings)
        return;
    customQualitySettings = true;
    BaseProfile::StoreValue(true, CustomSettingsKey);
}

// The waiting panel.

void WaitingPanelController::Describe(TypeInfo<WaitingPanelController>& type)
{
    type.Field("PanelWaiting", &WaitingPanelController::PanelWaiting);
}

Ref<WaitingPanelController> WaitingPanelController::Instance()
{
    // The search includes inactive objects, because a panel whose OnCreate has not run yet has not
    // registered itself.
    if (!instance)
        instance = FindInScenes<WaitingPanelController>(Inactive::Include);
    return instance;
}

void WaitingPanelController::StartWaiting(std::function<void()> callback)
{
    // Only the latest request counts: stopping the routine during its 2 s wait also drops its
    // callback. If Mid is chosen and Ultra 1 s later, Mid never reaches the engine and Ultra does
    // 3 s after the first choice.
    waiting.Stop();
    waiting = StartRoutine(Waiting(std::move(callback)));
}

// The callback is taken by value so that it lives in the coroutine's frame; a reference could
// dangle once StartWaiting has returned. It runs even when no panel is assigned.
Routine WaitingPanelController::Waiting(std::function<void()> callback)
{
    if (PanelWaiting)
        PanelWaiting->SetActive(true);
    co_await RealSeconds(WaitSeconds);
    callback();
    co_await RealSeconds(LingerSeconds);
    if (PanelWaiting)
        PanelWaiting->SetActive(false);
}

// The settings' controls.

void QualityButton::Describe(TypeInfo<QualityButton>& type)
{
    type.Field("QualityLvl", &QualityButton::QualityLvl)
        .Field("ApplyNow", &QualityButton::ApplyNow)
        .Method("SetQualityLvl", &QualityButton::SetQualityLvl);
}

void QualityButton::SetQualityLvl()
{
    QualityManager::ChangeQuality(QualityLvl, ApplyNow);
    // Both the button and the slider mark the settings as the player's own, and nothing here
    // clears that mark again.
    QualityManager::SetCustomQualitySettings(true);
}

void QualitySlider::Describe(TypeInfo<QualitySlider>& type)
{
    type.Field("ApplyNow", &QualitySlider::ApplyNow)
        .Field("slider", &QualitySlider::slider)
        .Method("ChangeValue", &QualitySlider::ChangeValue);
}

void QualitySlider::OnCreate()
{
    updateOnEnable = true;
    if (!slider)
        slider = GetComponentInChildren<Slider>(Inactive::Include);
    if (slider) {
        // The limit away from the current value is moved first, then the value is set, then the
        // other limit. A slider from 0 to 1 at 0 with a saved 450 gets its maximum of 650, then
        // 450, then its minimum of 180, so the value is never outside the limits. The last step
        // must not move the value, as updateOnEnable is already off and a ChangeValue call would
        // mark the settings as custom.
        if (slider->GetValue() < QualityManager::MinFarClipPlane) {
            slider->SetMax(QualityManager::MaxFarClipPlane);
            UpdateSlider();
            slider->SetMin(QualityManager::MinFarClipPlane);
        } else {
            slider->SetMin(QualityManager::MinFarClipPlane);
            UpdateSlider();
            slider->SetMax(QualityManager::MaxFarClipPlane);
        }
    }
    // The event is static and can outlive this component, so OnDestroy has to remove the handler.
    QualityManager::updateQuality.Add(this, &QualitySlider::UpdateSlider);
}

void QualitySlider::OnEnable()
{
    // Set before the refresh, so that a ChangeValue call caused by it is not taken for the
    // player's choice.
    updateOnEnable = true;
    UpdateSlider();
}

void QualitySlider::OnDestroy()
{
    QualityManager::updateQuality.RemoveAll(this);
}

void QualitySlider::UpdateSlider()
{
    if (slider)
        slider->SetValue(static_cast<float>(QualityManager::FarClipPlane()));
    // Cleared only after the value is set; a ChangeValue raised from inside SetValue while
    // enabling still finds it on.
    updateOnEnable = false;
}

void QualitySlider::ChangeValue(float value)
{
    // Without ApplyNow or a manager in the scene, only the profile is written and the camera is
    // not touched. Both ways drop the fraction.
    if (ApplyNow && QualityManager::HasInstance())
        QualityManager::Instance()->ChangeCameraCliping(value);
    else
        QualityManager::SetFarClipPlane(static_cast<int>(value));
    if (!updateOnEnable)
        QualityManager::SetCustomQualitySettings(true);
}

void QualityTabSelector::Describe(TypeInfo<QualityTabSelector>& type)
{
    type.Field("m_TabController", &QualityTabSelector::m_TabController)
        .Method("UpdateCurrentTab", &QualityTabSelector::UpdateCurrentTab);
}

void QualityTabSelector::OnCreate()
{
    QualityManager::updateQuality.Add(this, &QualityTabSelector::UpdateCurrentTab);
}

void QualityTabSelector::OnDestroy()
{
    QualityManager::updateQuality.RemoveAll(this);
}

void QualityTabSelector::UpdateCurrentTab()
{
    if (m_TabController)
        m_TabController->SetCurrentTab(static_cast<int>(QualityManager::QualityLvl()));
}

} // namespace Game
