// The mission flow of the city: start zones, the offer, the teleport into the arena, the fight, and the way back.
#pragma once

#include "core/instance.h"
#include "quests/missions/mission_config.h"

namespace Game {

class GameEvent;
class MarkForMiniMap;
class MissionManager;
class TriggerPoint;

enum class MissionState { Inactive, TimedTransition, StartUp, Preplay, Playing, End };

/// A mission's start in the city: its mark on the map and its zone.
struct MissionContainer {
    Ref<MissionConfigBase> mission;
    Ref<MarkForMiniMap> markStartPoint;
    Ref<TriggerPoint> startPointTrigger;
};

/// What the mission flow and its screens share while the city runs. None of it is saved.
class MissionManagerVariables : public Asset {
public:
    static void Describe(TypeInfo<MissionManagerVariables>& type);

    MissionContainer& operator[](int index) { return m_Missions.at(index); }
    int Count() const { return static_cast<int>(m_Missions.size()); }
    void Clear();
    void Add(MissionContainer container) { m_Missions.push_back(std::move(container)); }
    void ResetStartTriggers();
    /// Shows or hides every start, its mark and its zone, so that no start can be entered during a mission.
    void SetActiveStartTriggers(bool value);

    Ref<MissionManager> Instance;
    int m_SelectedMission = 0;
    Ref<BossManager> m_CurrentBoss;
    Ref<MissionConfigBase> m_CurrentMission;
    std::vector<MissionContainer> m_Missions;

private:
    void OnLoad() override;
};

/// Runs one mission at a time as a small state machine, stepped every frame in game time.
class MissionManager : public Component {
public:
    static constexpr float rearmDelay = 5;     ///< seconds before a chosen start can be entered again
    static constexpr float rearmDistance = 5;  ///< units the player must be away from it
    static constexpr float startUpTime = 3;    ///< seconds from the teleport to the count-down's end
    static constexpr float preplayTime = 1;    ///< seconds from the start signal to the fight
    static constexpr float endTime = 3;        ///< seconds from the way back to the end
    static constexpr float rewardInterval = 1; ///< seconds between payments
    static constexpr float completeDelay = 3;  ///< seconds from the last payment to the complete panel
    static constexpr float returnDelay = 1;    ///< seconds from the complete panel to the way back

    static void Describe(TypeInfo<MissionManager>& type);

    MissionState State() const { return m_State; }
    bool MissionInactive() const { return m_State == MissionState::Inactive; }
    void SetTimedTransition(MissionState nextState, float transitionTime);
    void Setup();
    void PlayerStartMissionTriggerHandler(int missionIndex);
    void UserConfirmMission();
    void UserRejectMission();
    void UserDieHadler();
    void MissionDefeat();
    void MissionDefeatHandler() { MissionDefeat(); }
    void MissionCompleteHandler();
    void MissionComplete() { MissionCompleteHandler(); }
    /// Waits, then re-arms the chosen start once the player has stepped away.
    void RearmSelectedTrigger();

    void LoadLevelMission();
    void UnloadLevelMission();
    void LoadBoss();
    void UnloadBoss();
    void LazyLoadItems();
    void LazyUnLoadItems();
    void ActivateTeleportPlatform(bool value);
    void TeleportPlayerToMission();
    void TeleportPlayerToCity();
    void RoundStarting();
    void EndGame();

    Ref<GameEvent> OnMissionSelected;
    Ref<GameEvent> OnMissionComplete;
    Ref<GameEvent> OnMissionDefeate;
    Ref<GameEvent> OnMissionStarted;
    Ref<GameEvent> OnMissionEnded;
    Ref<MarkForMiniMap> m_MarkObject;
    Ref<Object> m_MarkHolder;
    Ref<TriggerPoint> m_TriggerPointObject;
    Ref<Object> m_TriggerHolder;
    Ref<MissionList> m_MissionsConfigs;
    Ref<MissionManagerVariables> m_Variables;
    Ref<Object> m_TeleportPlatform;
    Ref<Object> m_PlayerPosition; ///< stands for the player when a start is re-armed

private:
    void OnEnable() override;
    void OnStart() override { Setup(); }
    void OnFrame() override { HandleStateMachine(); }

    void HandleStateMachine();
    void SceneLoaded(const std::string& name);
    Vector3 PlayerPlace() const;
    Routine TriggerRearming(int missionIndex);
    Routine TeleportPlayer(Vector3 position, Quaternion rotation);
    Routine RewardAndEndGame();

    std::string m_CurrenScene; ///< the mission scene last loaded
    MissionState m_State = MissionState::Inactive;
    float m_TransitionTime = 0;
    MissionState m_NextState = MissionState::Inactive;
    bool bossDefeated = false; ///< from the boss's death to the end of the mission
};

} // namespace Game
