// The metro: stations in the city between which the hero rides, choosing where to come up on the map.
#pragma once

#include "core/instance.h"
#include "core/timing/slow_update_proc.h"
#include "platform/physics/contact.h"

namespace Platform {
class Animator;
class Button;
} // namespace Platform

namespace Game {
class MenuPanelManager;
class MetroMarkForMiniMap;
} // namespace Game

namespace Game::GlobalComponent {

class CutsceneManager;
class MetroManager;

/// A station: its triggers at the entrance and at the foot of the stairs, the point where riders come up, its two
/// cutscenes and its mark on the map.
class Metro : public Component, public TriggerListener {
public:
    static constexpr float MetroHight = -2; ///< below the station by more than this, walking in starts a ride

    static void Describe(TypeInfo<Metro>& type);

    void EnterInMetro(std::function<void()> callback);
    void ExitFromMetro();
    void ExitMetroCallback();

    Ref<Object> EnterPoint;
    Ref<CutsceneManager> MainEnterCutsceneManager;
    Ref<CutsceneManager> MainExitCutsceneManager;
    Ref<MetroMarkForMiniMap> MetroMark;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// The stations and the ride: going down, choosing on the map with the game paused, and coming up elsewhere.
class MetroManager : public Component, public PlainInstance<MetroManager> {
public:
    static constexpr int MaxCopStarsToLostAttention = 2;
    static constexpr float DistanceToDisableButton = 7;
    static constexpr float SlowUpdateProcTime = 2;
    /// The police forgive this much twice on the way down.
    static constexpr float PoliceRelief = 2;

    static void Describe(TypeInfo<MetroManager>& type);

    /// Throws "Metro Manager not find" while there is none.
    static Ref<MetroManager> Instance();
    static bool InstanceExists() { return HasInstance(); }

    void RegisterMetro(Ref<Metro> metro);
    void GetInMetro();
    void SetTerminus(Ref<Metro> metro) { TerminusMetro = std::move(metro); }
    void TakeTheSubway();
    void ExitMetro();

    bool InMetro = false;
    Ref<Metro> CurrentMetro;
    Ref<Metro> TerminusMetro;
    Ref<class MetroPanel> MetroPanel;
    std::vector<Ref<Metro>> Metros;

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnStart() override;
    void OnStep() override { slowUpdate.ProceedOnFixedUpdate(); }

    void AfterEntering();
    void CheckButton();

    Ref<Platform::Button> getInButton;
    SlowUpdateProc slowUpdate{[this] { CheckButton(); }, SlowUpdateProcTime};
};

/// The pulse of the chosen station's mark.
struct AnimationSetup {
    static void Describe(TypeInfo<AnimationSetup>& type);

    float Scale = 2;
    Color StartColor{0.4f, 1, 0.4f, 1};
    Color EndColor{1, 1, 1, 1};
    float timePerFrame = 2; ///< seconds of one pulse
};

/// The destination chooser over the full map. The game stands paused while it is open.
class MetroPanel : public Component, public PlainInstance<MetroPanel> {
public:
    static void Describe(TypeInfo<MetroPanel>& type);

    /// Also among switched-off objects: the panel is off until it first opens.
    static Ref<MetroPanel> Instance();

    void Open();
    void CheckSelected();

    float MetroMapMarkDefaultScale = 60;
    float MetroMapMarkScale = 110;
    Color m_DefaultColor{1, 1, 1, 1};
    Ref<Animator> MetroPaneleAnimator;
    Ref<MenuPanelManager> MenuManager;
    AnimationSetup AnimationSettings;

private:
    void OnCreate() override { ClaimInstance(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void ScaleMarks(float scale) const;
    void Pulse();

    Ref<MetroManager> manager;
    Ref<MetroMarkForMiniMap> animatedMetro;
    float timer = 0;
    bool wasEnabled = false;
};

} // namespace Game::GlobalComponent
