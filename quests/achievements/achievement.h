// A long-term goal with saved progress: a hundred kills, ten deaths, level 20. Each kind counts what the bus tells it
// and completes itself, paying its reward and opening the achievement pop-up.
#pragma once

#include "core/profile/stored_form.h"
#include "quests/bus/event.h"
#include "quests/rewards/universal_reward.h"
#include "quests/views/quest_count.h"

namespace Platform {
class Sprite;
}

namespace Game {

class GameEventManager;

class Achievement : public Component, public IEvent {
public:
    /// The saved progress. A target of 0 shows no progress bar.
    struct SaveLoadAchievmentStruct {
        static void Describe(TypeInfo<SaveLoadAchievmentStruct>& type);
        void Store(auto& member)
        {
            member("isDone", isDone);
            member("achiveCounter", achiveCounter);
            member("achiveTarget", achiveTarget);
        }

        bool isDone = false;
        int achiveCounter = 0;
        int achiveTarget = 0;
    };

    static void Describe(TypeInfo<Achievement>& type);

    /// Starts afresh; a kind sets its target here.
    virtual void Init();
    virtual void SaveAchiev();
    /// A missing or unreadable entry is stored as the progress stands.
    virtual void LoadAchiev();
    /// Marks it done, takes it off the open list, saves, pays, and shows the pop-up.
    virtual void AchievComplite();

    bool IsDone() const { return achiveParams.isDone; }

    std::string achievementName = "NoNameAchievment"; ///< also the key of its saved progress
    std::string achievementDiscription = "NoNameAchievment";
    Ref<Sprite> achievementPicture;
    SaveLoadAchievmentStruct achiveParams;
    UniversalReward Rewards;

protected:
    /// Adds to the count, and completes once the target is reached.
    void CountUp();
    /// Reads the saved progress; should the store fail, starts afresh and saves that. `explained` says so in the log.
    void LoadParams(bool explained);
};

/// The badge of open achievements of the city's quest manager.
class AchievmentCount : public CountScriptable {
public:
    static void Describe(TypeInfo<AchievmentCount>& type);

    Ref<GameEventManager> Manager();
    int GetCount();
    std::string GetValue() override { return std::to_string(GetCount()); }
    bool NeedShow() override;

private:
    Ref<GameEventManager> manager;
};

/// The achievements of the main menu, shown by its list; they load what the city saved.
class AchievementsMainMenu : public Component {
public:
    static void Describe(TypeInfo<AchievementsMainMenu>& type);

    /// Throws while there is none.
    static Ref<AchievementsMainMenu> Instance();
    void LoadAchievements();
    const std::vector<Ref<Achievement>>& GetAllAchievements() const { return allAchievements; }

    std::vector<Ref<Achievement>> allAchievements;

private:
    void OnCreate() override;

    static inline Ref<AchievementsMainMenu> instance;
};

template <>
inline constexpr std::string_view storedTypeName<Achievement::SaveLoadAchievmentStruct> =
    "Achievement+SaveLoadAchievmentStruct";
template <>
inline constexpr std::string_view storedTypeName<DethType> = "SuicideAchievment+DethType";

} // namespace Game
