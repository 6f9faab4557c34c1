// Short scripted scenes: frames of steps that start together (a fade, a fixed camera, a walk to a point), shown in
// the cutscene panel in place of the HUD. The metro's ways down and up are the ones the game plays.
#pragma once

#include "camera/input/input_filter.h"
#include "core/instance.h"

#include <functional>

namespace Platform {
class Animator;
class Image;
class NavMeshAgent;
} // namespace Platform

namespace Game {
class CameraMode;
class MenuPanelManager;
class Player;
} // namespace Game

namespace Game::GlobalComponent {

class CutsceneManager;

/// One step of a cutscene frame. Every kind calls the base `EndScene` first when it ends.
class Cutscene : public Component {
public:
    static void Describe(TypeInfo<Cutscene>& type);

    virtual void Init(Ref<CutsceneManager> manager) { mainManager = std::move(manager); }
    virtual void StartScene() { IsPlaying = true; }
    /// `isCheck` asks the manager whether the frame is over.
    virtual void EndScene(bool isCheck);

    std::string Name;
    bool IsMainAction = false;
    bool IsPlaying = false;

protected:
    Ref<CutsceneManager> mainManager;
};

/// Plays its frames in order. A frame ends when its steps have ended, or its main step when it says so; one that
/// outlasts its `Time`, or the player's death, abandons the whole cutscene.
class CutsceneManager : public Component {
public:
    using Callback = std::function<void()>;

    struct Frame {
        static void Describe(TypeInfo<Frame>& type);

        std::string Name;
        std::vector<Ref<Cutscene>> Scenes;
        float Time = 10; ///< seconds before the cutscene is given up
        bool EndMainAction = false;
    };

    static void Describe(TypeInfo<CutsceneManager>& type);

    /// `callback` runs once at the normal end, `forcedCallback` at a forced stop.
    void Init(Callback callback, Callback forcedCallback);
    /// A step ended and asks whether its frame is over.
    void CheckFrame(const Cutscene& ended);
    void ForcedStop();

    bool Inited() const { return init; }
    int CurrentIndex() const { return sceneIndex; }
    /// Whether the frame after the current one holds a camera step.
    bool NextFrameHasCamera() const;

    std::vector<Frame> Scenes;

private:
    void OnFrame() override;
    void OnDestroy() override { StopListening(); }

    void StartFrame();
    void StopFrame();
    void NormalEnd();
    void OnPlayerDied(float);
    void StopListening();

    Callback callback;
    Callback fCallback;
    int sceneIndex = 0;
    bool init = false;
    bool listening = false;
    Ref<Game::Player> player;
    float timer = 0;
};

/// Fades the cutscene panel's image from one colour to another.
class AnimatePanel : public Cutscene {
public:
    static void Describe(TypeInfo<AnimatePanel>& type);

    void StartScene() override;
    void EndScene(bool isCheck) override;

    Color StartColor{0, 0, 0, 0};
    Color EndColor{0, 0, 0, 1};
    Color CurrentColor;
    float TimeOut = 1; ///< seconds
    float Speed = 1;

private:
    void OnFrame() override;

    float timer = 0;
    Ref<Image> img;
};

/// Holds the camera at a point, looking at the player, through a camera mode of its own.
class CustscenCameraControl : public Cutscene {
public:
    static void Describe(TypeInfo<CustscenCameraControl>& type);

    void StartScene() override;
    void EndScene(bool isCheck) override;

    Ref<Game::CameraMode> CameraMode;
    Ref<Object> CameraPosition;
    Ref<Object> Target;

private:
    void OnLateFrame() override;
    void PlaceCamera() const;

    Ref<Game::CameraMode> cameraMode;
    Ref<Object> cameraTransform;
    bool isChangeMode = false;
};

/// Walks the player to a point on the navigation mesh, in place of the player's own control.
class CutscenePlayerMoveToPoint : public Cutscene {
public:
    static constexpr float RetryPeriod = 0.25f; ///< seconds between looks at the goal
    static void Describe(TypeInfo<CutscenePlayerMoveToPoint>& type);

    void StartScene() override;
    void EndScene(bool isCheck) override;

    float MoveSpeed = 1;
    Ref<Object> StartPosition;
    Ref<Object> EndPosition;
    float DistanceToPoint = 0.5f;

private:
    /// The move goes to the animation controller with the physics step, as the player's own would.
    void OnStep() override;
    Routine Walk();

    Ref<Object> playerTransform;
    Ref<Game::Player> player;
    Ref<NavMeshAgent> agent;
    InputFilter velocityFilter{10, 1};
    RoutineHandle walking;
};

} // namespace Game::GlobalComponent

/// The panel shown while a cutscene plays, in place of the game's HUD.
class CutscenePanel : public Platform::Component, public Game::PlainInstance<CutscenePanel> {
public:
    static void Describe(Platform::TypeInfo<CutscenePanel>& type);

    /// The panel is switched off until it first opens, so it is also looked for among switched-off objects.
    static Platform::Ref<CutscenePanel> Instance();

    void Open();
    void Close();

    Platform::Ref<Platform::Animator> CutsceneAnimator;
    Platform::Ref<Platform::Animator> mainAnimator;
    Platform::Ref<Game::MenuPanelManager> MenuManager;

private:
    void OnCreate() override { ClaimInstance(); }
};
