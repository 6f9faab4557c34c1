/*
 * Plays a cutscene as a row of frames, each holding steps that run side by side, such as a fade, a
 * fixed camera or a walk of the player. CutsceneManager::Init opens the panel and starts the first
 * frame. A step that finishes calls EndScene(true), which reports to CheckFrame, and the manager
 * goes on when the main step or all the steps are done. After the last frame comes NormalEnd; the
 * player's death or a frame that runs out of time leads to ForcedStop instead. Each of these ends
 * has its own callback, given to Init.
 */
#include "navigation/metro/cutscene.h"

#include "camera/modes/camera_mode.h"
#include "camera/rig/camera_manager.h"
#include "camera/rig/multi_camera.h"
#include "character/animation/animation_controller.h"
#include "character/human/attack_state.h"
#include "character/managers/player_die_manager.h"
#include "character/managers/player_interactions_manager.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "core/pools/pool_manager.h"
#include "platform/animation/animator.h"
#include "platform/navmesh/navmesh_agent.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "shell/panels/menu_panel_manager.h"

namespace Game::GlobalComponent {

REGISTER_CLASS(Cutscene, Component);
REGISTER_CLASS(CutsceneManager, Component);
REGISTER_CLASS(AnimatePanel, Cutscene);
REGISTER_CLASS(CustscenCameraControl, Cutscene);
REGISTER_CLASS(CutscenePlayerMoveToPoint, Cutscene);

namespace {

// Gives an empty reference when there is no player manager, so callers test the result.
Ref<Game::Player> CurrentPlayer()
{
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->Player : Ref<Game::Player>{};
}

} // namespace

void Cutscene::Describe(TypeInfo<Cutscene>& type)
{
    type.Field("Name", &Cutscene::Name)
        .Field("IsMainAction", &Cutscene::IsMainAction)
        .Property("IsPlaying", &Cutscene::IsPlaying);
}

void Cutscene::EndScene(bool isCheck)
{
    // Cleared before the report, because CheckFrame counts the steps still playing. The manager
    // passes false when it ends steps itself, so that they do not call back into it while it is
    // stopping a frame.
    IsPlaying = false;
    if (isCheck && mainManager)
        mainManager->CheckFrame(*this);
}

void CutsceneManager::Frame::Describe(TypeInfo<Frame>& type)
{
    type.Field("Name", &Frame::Name)
        .Field("Scenes", &Frame::Scenes)
        .Field("Time", &Frame::Time)
        .Field("EndMainAction", &Frame::EndMainAction);
}

void CutsceneManager::Describe(TypeInfo<CutsceneManager>& type)
{
    type.Field("Scenes", &CutsceneManager::Scenes)
        .Property("Inited", &CutsceneManager::init)
        .Property("CurrentIndex", &CutsceneManager::sceneIndex);
}

void CutsceneManager::Init(Callback normal, Callback forced)
{
    player = CurrentPlayer();
    if (const Ref<CutscenePanel> panel = CutscenePanel::Instance())
        panel->Open();
    sceneIndex = 0;
    callback = std::move(normal);
    fCallback = std::move(forced);
    // Must be set before StartFrame, whose loop gives up as soon as init is false.
    init = true;
    // The player's death abandons the cutscene; the manager of deaths tells of every one of them.
    if (const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance(); deaths && !listening) {
        deaths->PlayerDiedEvent.Add(this, &CutsceneManager::OnPlayerDied);
        listening = true;
    }
    StartFrame();
}

void CutsceneManager::StopListening()
{
    if (!listening)
        return;
    listening = false;
    if (const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance())
        deaths->PlayerDiedEvent.Remove(this, &CutsceneManager::OnPlayerDied);
}

void CutsceneManager::OnPlayerDied(float)
{
    if (init)
        ForcedStop();
}

void CutsceneManager::StartFrame()
{
    if (Scenes.empty())
        return;
    Frame& frame = Scenes[static_cast<std::size_t>(sceneIndex)];
    timer = frame.Time;
    // A step that ends at once can go through CheckFrame and StopFrame into a nested StartFrame.
    // If that moved from frame 0 to frame 1, the outer loop sees the changed index and leaves the
    // other steps of frame 0 alone.
    const int started = sceneIndex;
    // A step may end while it starts, and so end the frame: the rest of this one then no longer starts.
    for (const Ref<Cutscene>& step : frame.Scenes) {
        if (!init || sceneIndex != started)
            return;
        if (!step)
            continue;
        // The step is given its manager first, since starting may already report an end or ask
        // whether the next frame has a camera.
        step->Init(this);
        step->StartScene();
    }
}

void CutsceneManager::OnFrame()
{
    if (!init)
        return;
    // Frame::Time is a limit, not a length: a frame still running when it is used up abandons the
    // whole scene rather than passing to the next frame.
    timer -= Time::Delta();
    if (timer <= 0)
        ForcedStop();
}

void CutsceneManager::CheckFrame(const Cutscene& ended)
{
    if (!init || Scenes.empty())
        return;
    const Frame& frame = Scenes[static_cast<std::size_t>(sceneIndex)];
    // Only a step of the current frame may end it as the main action; a late report from another
    // frame's step does not count.
    const bool ofThisFrame =
        std::ranges::any_of(frame.Scenes, [&](const Ref<Cutscene>& step) { return step == &ended; });
    if (ofThisFrame && ended.IsMainAction && frame.EndMainAction)
        StopFrame();
    // StopFrame may have finished the scene, or moved sceneIndex on, so both are read again before
    // the second test.
    if (!init)
        return;
    const Frame& now = Scenes[static_cast<std::size_t>(sceneIndex)];
    if (std::ranges::none_of(now.Scenes, [](const Ref<Cutscene>& step) { return step && step->IsPlaying; }))
        StopFrame();
}

void CutsceneManager::StopFrame()
{
    // The old steps end before the next frame starts, so the old camera or walk has let go by the
    // time new steps take over.
    for (const Ref<Cutscene>& step : Scenes[static_cast<std::size_t>(sceneIndex)].Scenes)
        if (step && step->IsPlaying)
            step->EndScene(false);
    // With three frames, index 0 or 1 moves on, and index 2 goes to NormalEnd.
    if (static_cast<std::size_t>(sceneIndex) + 1 < Scenes.size()) {
        ++sceneIndex;
        StartFrame();
        return;
    }
    NormalEnd();
}

bool CutsceneManager::NextFrameHasCamera() const
{
    const std::size_t next = static_cast<std::size_t>(sceneIndex) + 1;
    if (next >= Scenes.size())
        return false;
    return std::ranges::any_of(Scenes[next].Scenes, [](const Ref<Cutscene>& step) {
        return step && dynamic_cast<const CustscenCameraControl*>(step.Get());
    });
}

void CutsceneManager::NormalEnd()
{
    if (!init)
        return;
    if (const Ref<CutscenePanel> panel = CutscenePanel::Instance())
        panel->Close();
    init = false;
    StopListening();
    // The callback runs last, after the state is cleared, so it can call Init for another scene
    // without that being undone here. The copy stays intact if Init replaces the field meanwhile.
    if (const Callback done = callback)
        done();
}

void CutsceneManager::ForcedStop()
{
    if (init)
        if (const Ref<CutscenePanel> panel = CutscenePanel::Instance())
            panel->Close();
    // Cleared before the steps are ended: a camera step asks whether the scene still runs, and
    // returns to the usual camera if not, even when the next frame has a camera of its own.
    init = false;
    StopListening();
    if (const Callback forced = fCallback)
        forced();
    // Goes through all the frames, not just the current one, and ends whatever still plays without
    // a report.
    for (const Frame& frame : Scenes)
        for (const Ref<Cutscene>& step : frame.Scenes)
            if (step && step->IsPlaying)
                step->EndScene(false);
}

// The panel's fade.

void AnimatePanel::Describe(TypeInfo<AnimatePanel>& type)
{
    type.Field("StartColor", &AnimatePanel::StartColor)
        .Field("EndColor", &AnimatePanel::EndColor)
        .Field("TimeOut", &AnimatePanel::TimeOut)
        .Field("Speed", &AnimatePanel::Speed);
}

void AnimatePanel::StartScene()
{
    const Ref<CutscenePanel> panel = CutscenePanel::Instance();
    // With no panel or image the step still runs for its full time, just without a picture.
    img = panel && panel->CutsceneAnimator ? panel->CutsceneAnimator->GetComponent<Image>() : Ref<Image>{};
    CurrentColor = StartColor;
    timer = 0;
    if (img)
        img->color = CurrentColor;
    Cutscene::StartScene();
}

void AnimatePanel::OnFrame()
{
    if (!IsPlaying)
        return;
    if (timer > TimeOut) {
        EndScene(true);
        return;
    }
    const float frame = Time::Delta();
    timer += frame;
    // The share grows with the time passed, so the fade starts gently: a frame of 0.02 s at timer
    // 0.5 and Speed 10 covers 0.1 of the gap that is left. The clamp stops a long frame from
    // overshooting EndColor.
    const float share = std::clamp(frame * timer * Speed, 0.0f, 1.0f);
    CurrentColor = CurrentColor + (EndColor - CurrentColor) * share;
    if (img)
        img->color = CurrentColor;
}

void AnimatePanel::EndScene(bool isCheck)
{
    Cutscene::EndScene(isCheck);
    // Left fully transparent whatever EndColor was, so the fade does not stay over the view.
    if (img)
        img->color = Color{0, 0, 0, 0};
}

// The fixed camera.

void CustscenCameraControl::Describe(TypeInfo<CustscenCameraControl>& type)
{
    type.Field("CameraMode", &CustscenCameraControl::CameraMode)
        .Field("CameraPosition", &CustscenCameraControl::CameraPosition)
        .Field("Target", &CustscenCameraControl::Target);
}

void CustscenCameraControl::StartScene()
{
    Cutscene::StartScene();
    // The current player, when there is one, replaces the Target set in data.
    if (const Ref<Game::Player> player = CurrentPlayer())
        Target = player->GetObject();
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (cameras && CameraMode && PoolManager::HasInstance()) {
        // The mode is borrowed from the pool and kept in cameraMode, because EndScene has to give
        // it back.
        cameraMode = PoolManager::Instance()->GetFromPool(CameraMode);
        cameras->SetMode(cameraMode);
        cameras->SetCameraTarget(Target);
    }
    cameraTransform = cameras && cameras->ViewCamera ? Ref<Object>(cameras->ViewCamera->GetObject()) : Ref<Object>{};
    PlaceCamera();
    // The next frame's camera takes over from this one without going back to the usual camera in between.
    isChangeMode = !(mainManager && mainManager->NextFrameHasCamera());
}

// Sets the position only and leaves the rotation alone. It runs at the start and again on late
// frames, to override earlier movement of the camera.
void CustscenCameraControl::PlaceCamera() const
{
    if (cameraTransform && CameraPosition)
        cameraTransform->SetPosition(CameraPosition->Position());
}

void CustscenCameraControl::OnLateFrame()
{
    if (IsPlaying)
        PlaceCamera();
}

void CustscenCameraControl::EndScene(bool isCheck)
{
    Cutscene::EndScene(isCheck);
    if (cameraMode && PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(cameraMode->GetObject());
    // Emptied so that a second EndScene does not return the same mode to the pool twice.
    cameraMode = {};
    // Read after the base call, which may have finished the scene. With cameras in frames 0 and 1,
    // the end of frame 0 leaves the view to the next camera, and the end of frame 1 restores the
    // usual mode and the player as target.
    const bool stillRunning = mainManager && mainManager->Inited();
    if (isChangeMode || !stillRunning)
        if (const Ref<CameraManager> cameras = CameraManager::Instance()) {
            cameras->SetMode(cameras->ActivateModeOnStart);
            if (const Ref<Game::Player> player = CurrentPlayer())
                cameras->SetCameraTarget(player->GetObject());
        }
}

// The walk.

void CutscenePlayerMoveToPoint::Describe(TypeInfo<CutscenePlayerMoveToPoint>& type)
{
    type.Field("MoveSpeed", &CutscenePlayerMoveToPoint::MoveSpeed)
        .Field("StartPosition", &CutscenePlayerMoveToPoint::StartPosition)
        .Field("EndPosition", &CutscenePlayerMoveToPoint::EndPosition)
        .Field("DistanceToPoint", &CutscenePlayerMoveToPoint::DistanceToPoint);
}

void CutscenePlayerMoveToPoint::StartScene()
{
    Cutscene::StartScene();
    velocityFilter = InputFilter(10, 1);
    player = CurrentPlayer();
    playerTransform = player ? Ref<Object>(player->GetObject()) : Ref<Object>{};
    // An empty agent means that the walk has not taken control yet; OnStep and EndScene both rely
    // on this.
    agent = {};
    walking = StartRoutine(Walk());
}

Routine CutscenePlayerMoveToPoint::Walk()
{
    const auto busyWithVehicle = [this] {
        const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
        return (interactions && interactions->inVehicle) || (player && player->MoveToCar);
    };
    // The walk waits until the player is out of the vehicle and no longer heading for one, looking
    // again every RetryPeriod.
    while (IsPlaying && busyWithVehicle())
        co_await Seconds(RetryPeriod);
    // Without a player or an end point the step ends at once as if it had arrived, so it does not
    // hold up the frame.
    if (!IsPlaying || !player || !EndPosition) {
        if (IsPlaying)
            EndScene(true);
        co_return;
    }
    // The player component is off while the agent leads; EndScene turns it on again.
    player->SetEnabled(false);
    agent = player->agent;
    if (agent)
        agent->SetEnabled(true);
    for (;;) {
        // Tested before a destination is set, so a player already within DistanceToPoint ends the
        // step without moving.
        if (!IsPlaying || Distance(playerTransform->Position(), EndPosition->Position()) <= DistanceToPoint) {
            if (IsPlaying)
                EndScene(true);
            co_return;
        }
        // Sent again on each round, so the walk follows an end point that moves.
        if (agent && agent->IsEnabled())
            agent->SetDestination(EndPosition->Position());
        co_await Seconds(RetryPeriod);
    }
}

void CutscenePlayerMoveToPoint::OnStep()
{
    if (!IsPlaying || !agent || !player || !EndPosition)
        return;
    const Ref<AnimationController> animation = player->animController;
    if (!animation)
        return;
    // Aims at the agent's steering target rather than at EndPosition, so the character follows the
    // path around obstacles.
    const Vector3 towards = Normalized(agent->SteeringTarget() - playerTransform->Position());
    velocityFilter.AddSample({towards.x, towards.z});
    const Vector2 filtered = velocityFilter.GetValue();
    // Normalized again so that the speed is MoveSpeed whatever length the filter returns; height
    // is left out.
    const Vector3 direction = Normalized(Vector3{filtered.x, 0, filtered.y});
    AttackState idle;
    AnimationController::Input input;
    input.camMove = direction * MoveSpeed;
    input.lookPos = EndPosition->Position() + Vector3{0, 1, 0};
    input.AttackState = &idle;
    animation->Move(input);
}

void CutscenePlayerMoveToPoint::EndScene(bool isCheck)
{
    Cutscene::EndScene(isCheck);
    // Walk can itself be the caller here, and it returns straight after EndScene.
    walking.Stop();
    // A walk stopped before it took the agent leaves the agent and the player's control as they were.
    if (!agent)
        return;
    agent->SetEnabled(false);
    agent = {};
    if (player)
        player->SetEnabled(true);
}

} // namespace Game::GlobalComponent

REGISTER_CLASS(CutscenePanel, Platform::Component);

void CutscenePanel::Describe(Platform::TypeInfo<CutscenePanel>& type)
{
    type.Field("CutsceneAnimator", &CutscenePanel::CutsceneAnimator)
        .Field("mainAnimator", &CutscenePanel::mainAnimator)
        .Field("MenuManager", &CutscenePanel::MenuManager)
        .Method("Open", &CutscenePanel::Open)
        .Method("Close", &CutscenePanel::Close);
}

// The panel may be inactive when it is wanted, so the search includes inactive objects. The result
// is kept and looked up again only when empty; it can still be empty, and callers check.
Platform::Ref<CutscenePanel> CutscenePanel::Instance()
{
    if (!instance)
        instance = Platform::FindInScenes<CutscenePanel>(Platform::Inactive::Include);
    return instance;
}

void CutscenePanel::Open()
{
    if (MenuManager && CutsceneAnimator)
        MenuManager->OpenPanel(CutsceneAnimator);
}

// Closing means opening the main panel in place of the cutscene one; without mainAnimator nothing
// changes.
void CutscenePanel::Close()
{
    if (MenuManager && mainAnimator)
        MenuManager->OpenPanel(mainAnimator);
}
