// What a mission is: where it starts, where the fight is, who the boss is and what winning pays.
#pragma once

#include "core/toolkit/base_list_scriptable.h"
#include "quests/missions/mission_point.h"

namespace Platform {
class Sprite;
}

namespace Game {

class BossManager;
class MarkMiniMapConfig;
enum class PlayerInfoType;

/// One payment for a won mission.
class MissionReward : public Asset {
public:
    static void Describe(TypeInfo<MissionReward>& type);

    virtual void Award() = 0;

    Ref<Sprite> icon;
    Color iconColor{1, 1, 1, 1};
    std::string title;
};

/// An amount of one of the player's counters.
class SimpleReward : public MissionReward {
public:
    static void Describe(TypeInfo<SimpleReward>& type);

    void Award() override;

    int amount = 0;
    PlayerInfoType rewardType{};
    bool useVipMultiply = false;
};

/// A mission. Its completion count is a plain preference integer under its `missionId`.
class MissionConfigBase : public Asset {
public:
    static void Describe(TypeInfo<MissionConfigBase>& type);

    const std::string& MissionId() const { return missionId; }
    const std::string& Title() const { return title; }
    const std::string& Definition() const { return definition; }
    const std::string& Objective() const { return objective; }
    Ref<Sprite> Icon() const { return icon; }
    const std::string& SceneName() const { return sceneName; }
    const MissionPoint& StartPosition() const { return startPosition; }
    const MissionPoint& TeleportPosition() const { return teleportPosition; }
    const MissionPoint& ExitPosition() const { return exitPosition; }
    const MissionPoint& BossSpawnPosition() const { return bossSpawnPosition; }
    Ref<BossManager> BossObject() const { return bossObject; }
    Ref<MarkMiniMapConfig> MarkMapConfig() const { return m_MarkMapConfig; }

    int CompleteCount() const { return completeCount; }
    void SetCompleteCount(int count) { completeCount = count; }
    void Load();
    void Save() const;
    void IncreaseComleteCount();
    void SetId() {}

    std::string missionId;
    std::string title; ///< shown as it is
    std::string definition;
    std::string objective;
    Ref<Sprite> icon;
    std::string sceneName;
    MissionPoint startPosition;
    MissionPoint teleportPosition;
    MissionPoint exitPosition;
    MissionPoint bossSpawnPosition;
    Ref<BossManager> bossObject;
    Ref<MarkMiniMapConfig> m_MarkMapConfig;
    std::vector<Ref<MissionReward>> m_RewardList; ///< in the order they are paid
    std::vector<MissionPoint> m_LevelPoints;      ///< the boss's way points

private:
    void OnLoad() override { Load(); }

    int completeCount = 0;
};

class SimpleMission : public MissionConfigBase {};

/// Every mission, in the order that numbers them.
class MissionList : public BaseListScriptable<Ref<MissionConfigBase>> {
public:
    Ref<MissionConfigBase> GetDefinition(std::string_view id) const;
};

/// For developers: marks a mission's way points in the world.
class LevelPointsDrawer : public Component {
public:
    static void Describe(TypeInfo<LevelPointsDrawer>& type);

    Ref<MissionConfigBase> m_Config;
    float radius = 0.6f; ///< of each mark

private:
    void OnFrame() override;
};

/// For developers: marks where a mission starts, where the hero arrives and leaves, and where the boss appears.
class MissionConfigGizmo : public Component {
public:
    static void Describe(TypeInfo<MissionConfigGizmo>& type);

    Ref<MissionConfigBase> m_Config;

private:
    void OnFrame() override;
};

} // namespace Game
