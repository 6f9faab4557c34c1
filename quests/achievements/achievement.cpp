/*
 * Tracks the progress of achievements, stores it in the profile and pays the reward when a target
 * is reached. CountUp raises the counter and passes on to AchievComplite, which takes the
 * achievement off the active list, saves it, rewards it and shows it. AchievmentCount counts the
 * unfinished ones in the event manager's list, while AchievementsMainMenu gathers and loads those
 * below its own object.
 */
#include "quests/achievements/achievement.h"

#include "core/profile/base_profile.h"
#include "platform/render/sprite.h"
#include "quests/achievements/achievement_views.h"
#include "quests/bus/game_event_manager.h"
#include "shell/hud/ui_game.h"

namespace Game {

REGISTER_CLASS(Achievement, Component);
REGISTER_CLASS(AchievmentCount, CountScriptable);
REGISTER_CLASS(AchievementsMainMenu, Component);

void Achievement::SaveLoadAchievmentStruct::Describe(TypeInfo<SaveLoadAchievmentStruct>& type)
{
    type.Field("isDone", &SaveLoadAchievmentStruct::isDone)
        .Field("achiveCounter", &SaveLoadAchievmentStruct::achiveCounter)
        .Field("achiveTarget", &SaveLoadAchievmentStruct::achiveTarget);
}

void Achievement::Describe(TypeInfo<Achievement>& type)
{
    type.Field("achievementName", &Achievement::achievementName)
        .Field("achievementDiscription", &Achievement::achievementDiscription)
        .Field("achievementPicture", &Achievement::achievementPicture)
        .Field("achiveParams", &Achievement::achiveParams)
        .Field("Rewards", &Achievement::Rewards)
        .Property("isDone", [](const Achievement& achievement) { return achievement.achiveParams.isDone; })
        .Property("achiveCounter",
                  [](const Achievement& achievement) { return achievement.achiveParams.achiveCounter; })
        .Property("achiveTarget", [](const Achievement& achievement) { return achievement.achiveParams.achiveTarget; });
}

void Achievement::Init()
{
    // The target goes back to its default along with the progress.
    achiveParams = {};
}

void Achievement::SaveAchiev()
{
    // The name is the key: achievements of the same name share an entry, and a renamed one no
    // longer finds its old progress.
    BaseProfile::StoreValue(achiveParams, achievementName);
}

void Achievement::LoadAchiev()
{
    LoadParams(false);
}

void Achievement::LoadParams(bool explained)
{
    try {
        // The present values go in as the fallback for a missing entry, so they have to be set up
        // before loading.
        achiveParams = BaseProfile::ResolveValue(achievementName, achiveParams);
    } catch (const Error&) {
        if (explained)
            Log::Info("Oops achiveParams");
        // An entry that fails to load is overwritten at once with the defaults.
        Init();
        SaveAchiev();
    }
}

void Achievement::AchievComplite()
{
    achiveParams.isDone = true;
    // This changes the active list, so a caller that walks that list must not rely on its
    // iterators after CountUp.
    if (GameEventManager::HasInstance())
        std::erase(GameEventManager::Instance()->activeAchievements, this);
    // Saved ahead of the reward, so that the entry already says done when the reward is given.
    SaveAchiev();
    Rewards.GiveReward();
    const Ref<UIGame> hud = UIGame::Instance();
    // Without a HUD or its panel the reward is still given, only nothing is shown.
    if (hud && hud->achievmentUI)
        hud->achievmentUI->Show(achievementPicture, achievementName, Rewards);
}

void Achievement::CountUp()
{
    // With a target of 3, the third call completes it. The first two change only the values in
    // memory, and saving those is left to the caller.
    ++achiveParams.achiveCounter;
    if (achiveParams.achiveCounter >= achiveParams.achiveTarget)
        AchievComplite();
}

void AchievmentCount::Describe(TypeInfo<AchievmentCount>&) {}

Ref<GameEventManager> AchievmentCount::Manager()
{
    if (!manager)
        manager = GameEventManager::Instance();
    return manager;
}

int AchievmentCount::GetCount()
{
    const Ref<GameEventManager> source = Manager();
    // Empty references in the list are skipped before they are asked anything.
    return static_cast<int>(std::ranges::count_if(source->allAchievements, [](const Ref<Achievement>& achievement) {
        return achievement && !achievement->IsDone();
    }));
}

bool AchievmentCount::NeedShow()
{
    // The order matters: GetCount needs a manager to read from, so its existence is checked first.
    return GameEventManager::HasInstance() && GetCount() > 0;
}

void AchievementsMainMenu::Describe(TypeInfo<AchievementsMainMenu>& type)
{
    type.Property("Count",
                  [](const AchievementsMainMenu& menu) { return static_cast<int>(menu.allAchievements.size()); });
}

Ref<AchievementsMainMenu> AchievementsMainMenu::Instance()
{
    // Throws instead of returning null, so callers can use the result unchecked.
    if (!instance)
        Fail("AchievementsMainMenu is not initialized");
    return instance;
}

void AchievementsMainMenu::OnCreate()
{
    // The first menu keeps the place. A later one still collects and loads its own achievements.
    if (!instance)
        instance = this;
    allAchievements.clear();
    for (const Ref<Achievement>& achievement : GetComponentsInChildren<Achievement>())
        allAchievements.push_back(achievement);
    LoadAchievements();
}

void AchievementsMainMenu::LoadAchievements()
{
    // The city sets its achievements up before loading them; the menu's copies keep what was authored on them, so
    // they must carry the true targets for a missing entry to read right.
    for (const Ref<Achievement>& achievement : allAchievements)
        achievement->LoadAchiev();
}

} // namespace Game
