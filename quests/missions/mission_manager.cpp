/*
 * Takes the player through a mission, from a start zone in the city to the arena and back. Setup
 * builds a mark and a zone for each configured mission in the shared m_Variables; entering a zone
 * selects its mission, and confirming it sets the state to StartUp. HandleStateMachine then steps
 * through timed waits to Playing, which lasts until the player or the boss dies. Routines run
 * beside it to teleport, re-arm zones and pay rewards, and the reward routine schedules the End
 * state itself. Setup has to come first, since the other steps rely on m_Variables and its current
 * mission.
 */
#include "quests/missions/mission_manager.h"

#include "camera/modes/camera_mode.h"
#include "camera/rig/camera_manager.h"
#include "character/managers/player_interactions_manager.h"
#include "core/channels/game_event.h"
#include "navigation/minimap/map_marks.h"
#include "platform/scene/scenes.h"
#include "quests/bosses/boss_manager.h"
#include "quests/missions/trigger_point.h"

namespace Game {

REGISTER_CLASS(MissionManagerVariables, Asset);
REGISTER_CLASS(MissionManager, Component);

namespace {

void Raise(const Ref<GameEvent>& channel)
{
    // An event that isn't assigned is simply not raised, so the flow runs without listeners.
    if (channel)
        channel->Raise();
}

} // namespace

void MissionManagerVariables::Describe(TypeInfo<MissionManagerVariables>& type)
{
    type.Method("ResetStartTriggers", &MissionManagerVariables::ResetStartTriggers)
        .Method("SetActiveStartTriggers", &MissionManagerVariables::SetActiveStartTriggers)
        .Property("Count", &MissionManagerVariables::Count)
        .Property("m_SelectedMission", &MissionManagerVariables::m_SelectedMission)
        .Property("m_CurrentBoss", &MissionManagerVariables::m_CurrentBoss);
}

void MissionManagerVariables::OnLoad()
{
    m_SelectedMission = 0;
    m_Missions.clear();
}

void MissionManagerVariables::Clear()
{
    // The selected index and the current boss are left alone; Setup calls this just before it
    // fills the list again.
    m_Missions.clear();
    m_CurrentMission = nullptr;
}

void MissionManagerVariables::ResetStartTriggers()
{
    for (const MissionContainer& container : m_Missions)
        if (container.startPointTrigger)
            container.startPointTrigger->Reset();
}

void MissionManagerVariables::SetActiveStartTriggers(bool value)
{
    for (const MissionContainer& container : m_Missions) {
        if (container.markStartPoint)
            container.markStartPoint->GetObject().SetActive(value);
        if (container.startPointTrigger)
            container.startPointTrigger->GetObject().SetActive(value);
    }
}

void MissionManager::Describe(TypeInfo<MissionManager>& type)
{
    type.Field("OnMissionSelected", &MissionManager::OnMissionSelected)
        .Field("OnMissionComplete", &MissionManager::OnMissionComplete)
        .Field("OnMissionDefeate", &MissionManager::OnMissionDefeate)
        .Field("OnMissionStarted", &MissionManager::OnMissionStarted)
        .Field("OnMissionEnded", &MissionManager::OnMissionEnded)
        .Field("m_MarkObject", &MissionManager::m_MarkObject)
        .Field("m_MarkHolder", &MissionManager::m_MarkHolder)
        .Field("m_TriggerPointObject", &MissionManager::m_TriggerPointObject)
        .Field("m_TriggerHolder", &MissionManager::m_TriggerHolder)
        .Field("m_MissionsConfigs", &MissionManager::m_MissionsConfigs)
        .Field("m_Variables", &MissionManager::m_Variables)
        .Field("m_TeleportPlatform", &MissionManager::m_TeleportPlatform)
        .Field("m_PlayerPosition", &MissionManager::m_PlayerPosition)
        .Method("UserConfirmMission", &MissionManager::UserConfirmMission)
        .Method("UserRejectMission", &MissionManager::UserRejectMission)
        .Method("UserDieHadler", &MissionManager::UserDieHadler)
        .Method("MissionDefeatHandler", &MissionManager::MissionDefeatHandler)
        .Method("MissionComplete", &MissionManager::MissionComplete)
        .Method("PlayerStartMissionTriggerHandler", &MissionManager::PlayerStartMissionTriggerHandler)
        .Property("State", &MissionManager::State)
        .Property("MissionInactive", &MissionManager::MissionInactive);
}

void MissionManager::OnEnable()
{
    ListenWhileEnabled(Scenes::loaded, [this](const std::string& name, LoadMode) { SceneLoaded(name); });
}

void MissionManager::SceneLoaded(const std::string& name)
{
    if (!m_MissionsConfigs || !m_Variables)
        return;
    const int selected = m_Variables->m_SelectedMission;
    // The range test must come first, as the index is used right after it. Scenes other than the
    // selected mission's arena are ignored and leave the platform in place.
    if (selected < 0 || selected >= m_MissionsConfigs->Count() || (*m_MissionsConfigs)[selected]->SceneName() != name)
        return;
    m_CurrenScene = name;
    // The platform has held the player up until the arena's floor was there.
    ActivateTeleportPlatform(false);
}

void MissionManager::SetTimedTransition(MissionState nextState, float transitionTime)
{
    // Overwrites any wait still running. With a time of 3, the next state is set in the frame
    // where the deltas add up to 3 seconds, and HandleStateMachine acts on it one frame later.
    m_NextState = nextState;
    m_TransitionTime = transitionTime;
    m_State = MissionState::TimedTransition;
}

void MissionManager::Setup()
{
    m_State = MissionState::Inactive;
    // Lets holders of the shared asset reach the manager without a reference of their own.
    m_Variables->Instance = this;
    m_Variables->Clear();
    if (!m_MissionsConfigs)
        return;
    for (int i = 0; i < m_MissionsConfigs->Count(); ++i) {
        const Ref<MissionConfigBase> mission = (*m_MissionsConfigs)[i];
        // The prototype takes the mission's mark settings before it is cloned below, so this has
        // to stay ahead of Instantiate.
        if (mission->MarkMapConfig())
            m_MarkObject->Setup(*mission->MarkMapConfig());
        const Vector3 start = mission->StartPosition().position;
        const Ref<MarkForMiniMap> mark = Instantiate(m_MarkObject, {.parent = m_MarkHolder});
        const Ref<TriggerPoint> trigger = Instantiate(m_TriggerPointObject, {.parent = m_TriggerHolder});
        // Start points are in world space, while the mark sits under a holder. With an unrotated,
        // unscaled holder at (10, 0, 0), a start at (12, 0, 5) becomes (2, 0, 5) locally.
        mark->GetObject().SetLocalPosition(m_MarkHolder->InverseTransformPoint(start));
        trigger->GetObject().SetLocalPosition(m_TriggerHolder->InverseTransformPoint(start));
        // The index is captured by value and serves both lists: each config adds exactly one
        // container, in order, so entry i of m_Variables belongs to config i. Skipping a config
        // here would break that match.
        trigger->m_OnCharacterEnter.Add(this, [this, i] { PlayerStartMissionTriggerHandler(i); });
        m_Variables->Add({mission, mark, trigger});
    }
    // The first mission stands as current until the player enters a zone, so that m_CurrentMission
    // isn't null when there are missions.
    if (m_MissionsConfigs->Count() > 0)
        m_Variables->m_CurrentMission = (*m_MissionsConfigs)[0];
}

void MissionManager::PlayerStartMissionTriggerHandler(int missionIndex)
{
    // Index and mission must change together, and before the event, so that its listeners read the
    // new choice.
    m_Variables->m_SelectedMission = missionIndex;
    m_Variables->m_CurrentMission = (*m_MissionsConfigs)[missionIndex];
    Raise(OnMissionSelected);
}

void MissionManager::UserConfirmMission()
{
    // Only starts a routine that waits in the background; the mission itself begins when
    // HandleStateMachine next sees StartUp.
    RearmSelectedTrigger();
    m_State = MissionState::StartUp;
}

void MissionManager::UserRejectMission()
{
    // The state stays as it was, and the zone can make its offer again after the re-arming wait.
    RearmSelectedTrigger();
}

void MissionManager::UserDieHadler()
{
    // Once the boss is down the fight is won: a death on the way out loses nothing.
    if (m_State == MissionState::Playing && !bossDefeated)
        MissionDefeat();
}

void MissionManager::MissionDefeat()
{
    // Clean-up waits for the next step of HandleStateMachine, so the boss and the arena aren't yet
    // removed when the event is raised.
    m_State = MissionState::End;
    Raise(OnMissionDefeate);
}

void MissionManager::MissionCompleteHandler()
{
    // Set before the payments, which take seconds, so that a death during them isn't counted as a
    // defeat.
    bossDefeated = true;
    StartRoutine(RewardAndEndGame());
}

void MissionManager::RearmSelectedTrigger()
{
    // The index goes in by value, so a later choice doesn't change which zone this routine
    // re-arms.
    StartRoutine(TriggerRearming(m_Variables->m_SelectedMission));
}

Vector3 MissionManager::PlayerPlace() const
{
    // The player's forms come and go; the interactions manager always knows the current one.
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
        interactions && interactions->Player())
        return interactions->GetPlayerPosition();
    return m_PlayerPosition ? m_PlayerPosition->Position() : Vector3();
}

Routine MissionManager::TriggerRearming(int missionIndex)
{
    if (missionIndex < 0 || missionIndex >= m_Variables->Count())
        co_return;
    const Ref<TriggerPoint> trigger = (*m_Variables)[missionIndex].startPointTrigger;
    // After the first five seconds the distance is checked once a second. Squares are compared: at
    // 4 units 16 < 25 keeps waiting, at exactly 5 units 25 < 25 fails and the zone is reset.
    // Resetting sooner could repeat the offer to a player still standing there.
    co_await Seconds(rearmDelay);
    while (trigger && DistanceSquared(PlayerPlace(), trigger->Position()) < rearmDistance * rearmDistance)
        co_await Seconds(1);
    if (trigger)
        trigger->Reset();
}

void MissionManager::HandleStateMachine()
{
    switch (m_State) {
    case MissionState::Inactive:
    case MissionState::Playing:
        return;
    case MissionState::TimedTransition:
        m_TransitionTime -= Time::Delta();
        if (m_TransitionTime <= 0)
            m_State = m_NextState;
        return;
    case MissionState::StartUp:
        // Runs once per mission, because SetTimedTransition leaves StartUp within the same step.
        // The teleport comes first, as it puts the platform in place that LazyLoadItems may take
        // away again.
        TeleportPlayerToMission();
        LazyLoadItems();
        SetTimedTransition(MissionState::Preplay, startUpTime);
        return;
    case MissionState::Preplay:
        // RoundStarting replaces the state at once, so the start signal isn't raised again in the
        // next frame.
        RoundStarting();
        return;
    case MissionState::End:
        EndGame();
        return;
    }
}

void MissionManager::LoadLevelMission()
{
    const std::string& name = m_Variables->m_CurrentMission->SceneName();
    // Loading additively again would add a second copy of the arena, so the one still standing is
    // used.
    if (!m_CurrenScene.empty() && m_CurrenScene == name && Scenes::IsLoaded(name)) {
        Log::Error("Last Mission level not unload!!! Fix TI!!!!!");
        return;
    }
    Scenes::Load(name, LoadMode::Additive);
}

void MissionManager::UnloadLevelMission()
{
    const std::string& name = m_Variables->m_CurrentMission->SceneName();
    if (Scenes::IsLoaded(name))
        Scenes::Unload(name);
}

void MissionManager::LoadBoss()
{
    // Keeps one boss at a time: any earlier one goes before its reference is overwritten.
    UnloadBoss();
    const MissionConfigBase& mission = *m_Variables->m_CurrentMission;
    const MissionPoint& spawn = mission.BossSpawnPosition();
    const Ref<BossManager> boss =
        Instantiate(mission.BossObject(), {.position = spawn.position, .rotation = spawn.rotation});
    m_Variables->m_CurrentBoss = boss;
    // Setting the boss up revives its health, which forgets the death listeners added before.
    boss->Setup(mission.m_LevelPoints);
    // From here on the boss's death leads to MissionCompleteHandler, and so to the rewards and the
    // way back.
    boss->m_HitEntity->DiedEvent.Add(this, &MissionManager::MissionCompleteHandler);
    bossDefeated = false;
}

void MissionManager::UnloadBoss()
{
    // The reference names a component, but the whole object that carries it has to go.
    if (const Ref<BossManager> boss = m_Variables->m_CurrentBoss)
        Destroy(Ref<Object>(&boss->GetObject()));
    m_Variables->m_CurrentBoss = nullptr;
}

void MissionManager::LazyLoadItems()
{
    // When the arena is still loaded this returns early and no load event follows for SceneLoaded
    // to act on, which is why the platform is also dropped below.
    LoadLevelMission();
    LoadBoss();
    // The arena comes at the end of the frame; until then the platform stands under the player.
    if (Scenes::IsLoaded(m_Variables->m_CurrentMission->SceneName()))
        ActivateTeleportPlatform(false);
}

void MissionManager::LazyUnLoadItems()
{
    UnloadBoss();
    UnloadLevelMission();
}

void MissionManager::ActivateTeleportPlatform(bool value)
{
    if (m_TeleportPlatform)
        m_TeleportPlatform->SetActive(value);
}

void MissionManager::TeleportPlayerToMission()
{
    const MissionPoint& arrival = m_Variables->m_CurrentMission->TeleportPosition();
    // Moved before it is switched on, and both before the teleport, so that the player has footing
    // while the arena loads.
    if (m_TeleportPlatform) {
        m_TeleportPlatform->SetPosition(arrival.position);
        m_TeleportPlatform->SetActive(true);
    }
    StartRoutine(TeleportPlayer(arrival.position, arrival.rotation));
}

void MissionManager::TeleportPlayerToCity()
{
    const MissionPoint& exit = m_Variables->m_CurrentMission->ExitPosition();
    StartRoutine(TeleportPlayer(exit.position, exit.rotation));
}

// Position and rotation are taken by value because the routine outlives the call that started it.
Routine MissionManager::TeleportPlayer(Vector3 position, Quaternion rotation)
{
    for (;;) {
        // Looked up afresh on each try; the routine repeats every frame until the teleport reports
        // success.
        const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
        if (interactions && interactions->TeleportPlayerToPosition(position, rotation))
            break;
        co_await NextFrame();
    }
    // The view swings round behind the hero as he lands, so that he faces the arena, or the city, at once.
    co_await NextFrame();
    co_await NextFrame();
    if (const Ref<CameraManager> cameras = CameraManager::Instance())
        if (const Ref<CameraMode> mode = cameras->GetCurrentCameraMode())
            mode->Reset();
}

void MissionManager::RoundStarting()
{
    // The move to Playing is scheduled before the event, so listeners find the state already in
    // TimedTransition.
    SetTimedTransition(MissionState::Playing, preplayTime);
    Raise(OnMissionStarted);
}

void MissionManager::EndGame()
{
    UnloadLevelMission();
    UnloadBoss();
    // The state and the flag are settled before the event, so a listener sees MissionInactive as
    // true and the fight as over.
    m_State = MissionState::Inactive;
    bossDefeated = false;
    Raise(OnMissionEnded);
}

Routine MissionManager::RewardAndEndGame()
{
    const Ref<MissionConfigBase> mission = m_Variables->m_CurrentMission;
    // Counted and saved before the payments, so the win stands even if the routine is cut short.
    mission->IncreaseComleteCount();
    // An empty slot still takes its second. With two rewards, payments come at 0 and 1 s, the
    // complete event at 5 s, the way back at 6 s, and the End state at about 9 s.
    for (const Ref<MissionReward>& reward : mission->m_RewardList) {
        if (reward)
            reward->Award();
        co_await Seconds(rewardInterval);
    }
    co_await Seconds(completeDelay);
    Raise(OnMissionComplete);
    co_await Seconds(returnDelay);
    TeleportPlayerToCity();
    // EndGame unloads the arena, so this wait gives the teleport time to take the hero off its
    // floor first.
    SetTimedTransition(MissionState::End, endTime);
}

} // namespace Game
