/*
 * Turns experience into levels and can show an effect when one is gained. AddExperience adds the
 * gain to the Experience counter and, as long as that reaches ExpForNextLevel, calls LevelUp,
 * works out the next threshold and carries the rest over. LevelUp raises the counters and fires
 * OnLevelUpAction, to which OnLevelUpEffectEnabler subscribes when it is created.
 */
#include "items/counters/level_manager.h"

#include "character/managers/player_interactions_manager.h"
#include "core/game_manager.h"
#include "items/counters/player_info_manager.h"
#include "quests/bus/game_event_manager.h"

namespace Game {

REGISTER_CLASS(LevelManager, Component);
REGISTER_CLASS(OnLevelUpEffectEnabler, Component);

void LevelManager::Describe(TypeInfo<LevelManager>& type)
{
    type.Field("ExpForFirstLevel", &LevelManager::ExpForFirstLevel)
        .Field("PercenOfExpForNextLevel", &LevelManager::PercenOfExpForNextLevel)
        .Method("AddExperience", &LevelManager::AddExperience)
        .Property("ExpForNextLevel", &LevelManager::ExpForNextLevel);
}

void LevelManager::OnCreate()
{
    ReplaceInstance();
    ExpForNextLevel = CalculateExpForLvl(PlayerInfoManager::Level(), ExpForFirstLevel);
}

int LevelManager::CalculateExpForLvl(int lvl, int exp) const
{
    // With 1000 and 0.1, level 0 gives 1000, level 1 gives 1100, level 2 gives 1210 and level 3
    // gives 1331.
    int threshold = exp;
    for (int step = 0; step < lvl; ++step) {
        // Each product and sum is rounded to single precision, and the result truncated before the next step.
        const float grown = PercenOfExpForNextLevel * static_cast<float>(threshold) + static_cast<float>(threshold);
        // The cap keeps the conversion within the range of int at high levels.
        threshold = static_cast<int>(std::min<double>(std::trunc(grown), INT32_MAX));
    }
    return threshold;
}

void LevelManager::AddExperience(int exp, bool useVIPmult)
{
    const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance();
    int amount = exp;
    bool withVip = useVIPmult;
    for (;;) {
        counters->ChangeInfoValue(PlayerInfoType::Experience, amount, withVip);
        const int experience = counters->GetInfoValue(PlayerInfoType::Experience);
        if (experience < ExpForNextLevel)
            return;
        LevelUp();
        // Uses the old threshold, so it must come before the recalculation. At level 1 with a
        // threshold of 1100, 1500 experience leaves 400 for level 2, whose threshold is 1210.
        amount = experience - ExpForNextLevel;
        // The rest already contains the VIP bonus from the first pass.
        withVip = false;
        ExpForNextLevel = CalculateExpForLvl(PlayerInfoManager::Level(), ExpForFirstLevel);
        PlayerInfoManager::SetExperience(0);
    }
}

void LevelManager::LevelUp()
{
    PlayerInfoManager::SetUpgradePoints(PlayerInfoManager::UpgradePoints() + 1);
    PlayerInfoManager::SetLevel(PlayerInfoManager::Level() + 1);
    if (GameEventManager::HasInstance())
        GameEventManager::Instance()->Event.GetLevelEvent(PlayerInfoManager::Level());
    // Listeners called from AddExperience still see the old threshold and the experience not yet
    // reset.
    OnLevelUpAction();
    if (GameManager::ShowDebugs)
        Log::Info("new lvl: {}", PlayerInfoManager::Level());
}

void OnLevelUpEffectEnabler::Describe(TypeInfo<OnLevelUpEffectEnabler>& type)
{
    type.Field("Effect", &OnLevelUpEffectEnabler::Effect).Method("Activate", &OnLevelUpEffectEnabler::Activate);
}

void OnLevelUpEffectEnabler::OnCreate()
{
    if (Effect)
        Effect->SetActive(false);
    if (const Ref<LevelManager> levels = LevelManager::Instance())
        levels->OnLevelUpAction.Add(this, &OnLevelUpEffectEnabler::Activate);
}

void OnLevelUpEffectEnabler::Activate()
{
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    // On foot, or with no interactions manager, the effect is shown; in a vehicle it is left out.
    if (Effect && !(interactions && interactions->inVehicle))
        Effect->SetActive(true);
}

} // namespace Game
