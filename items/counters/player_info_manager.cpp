/*
 * Keeps the player's counters, such as money, gems and level, in memory and in the saves. Setting
 * a value is turned into a change, so both ways of altering a counter meet in ApplyChange, which
 * adds the VIP bonus if asked and clamps the result. CallChangeEvents then saves the counter if it
 * has risen far enough and tells its listeners. SaveAllInfoValues writes the rest at moments such
 * as a scene unload, a pause or quitting. InitInfoDictionary must have filled InfoItems before a
 * counter is read or changed.
 */
#include "items/counters/player_info_manager.h"

#include "character/managers/player_manager.h"
#include "combat/weapons/weapon_controller.h"
#include "core/profile/base_profile.h"
#include "platform/scene/scenes.h"
#include "shell/hud/ui_game.h"

namespace Game {
namespace {

using Type = PlayerInfoType;
using Item = PlayerInfoManager::InfoItem;

// Each record lists the initial value, minimum, maximum, VIP multiplier and the rise that triggers
// a save. Money and Experience wait for a rise of 1000, while Gems are written at a rise of one. A
// counter without a record here gets a default-constructed one from DefaultsOf.
const std::map<Type, Item>& ItemDefaultValues()
{
    static const std::map<Type, Item> defaults{
        {Type::Money, {0, 0, PlayerInfoManager::MoneyMaxValue, PlayerInfoManager::MoneyVipMultipler, 1000}},
        {Type::Gems, {0, 0, PlayerInfoManager::UniversalMaxValue, 1, 1}},
        {Type::Experience, {0, 0, PlayerInfoManager::UniversalMaxValue, PlayerInfoManager::ExpVipMultipler, 1000}},
        {Type::LvL, {1, 1, PlayerInfoManager::LevelMaxValue, 1, 1}},
        {Type::VipLvL, {0, 0, PlayerInfoManager::VipLvLmaxValue, 1, 1}},
        {Type::TotalSpentMoney,
         {0, -PlayerInfoManager::UniversalMaxValue, PlayerInfoManager::UniversalMaxValue, 0, 1000}},
        {Type::TotalSpentGems, {0, -PlayerInfoManager::UniversalMaxValue, PlayerInfoManager::UniversalMaxValue, 0, 1}},
        {Type::TotalExchangedGems,
         {0, -PlayerInfoManager::UniversalMaxValue, PlayerInfoManager::UniversalMaxValue, 0, 1}},
    };
    return defaults;
}

/// The record a counter starts from; a copy's value is the initial one.
Item DefaultsOf(Type type)
{
    const auto& defaults = ItemDefaultValues();
    const auto found = defaults.find(type);
    return found != defaults.end() ? Item::CopyOf(found->second) : Item{};
}

// Takes 64 bits so that a sum beyond the range of int arrives whole and is cut to the limits
// instead of overflowing.
int Clamp(int64_t value, const Item& item)
{
    return static_cast<int>(std::clamp<int64_t>(value, item.minValue, item.maxValue));
}

} // namespace

REGISTER_CLASS(PlayerInfoManager, Component);

// ClearPlayerInfo leaves the saved values of these counters alone.
const std::vector<PlayerInfoType> PlayerInfoManager::NotClearedInfo{Type::AllReceivedGems, Type::TotalReceivedMoney,
                                                                    Type::TotalSpentMoney, Type::TotalTimeInGame,
                                                                    Type::TotalSpentGems};

PlayerInfoManager::InfoItem::InfoItem(int startValue, int minValue, int maxValue, float vipMultipler, int changeToSave)
    : minValue(minValue), maxValue(maxValue), vipMultipler(vipMultipler), changeToSave(changeToSave), Value(startValue),
      lastSavedValue(startValue)
{
}

// The copy counts its current value as saved and has no last change, whatever the source had been
// through.
PlayerInfoManager::InfoItem PlayerInfoManager::InfoItem::CopyOf(const InfoItem& other)
{
    InfoItem copy = other;
    copy.lastSavedValue = other.Value;
    copy.lastValueChange = 0;
    return copy;
}

void PlayerInfoManager::Describe(TypeInfo<PlayerInfoManager>& type)
{
    type.Method("GetInfoValue", &PlayerInfoManager::GetInfoValue)
        .Method("SetInfoValue", &PlayerInfoManager::SetInfoValue)
        .Method("ChangeInfoValue", &PlayerInfoManager::ChangeInfoValue)
        .Method("SaveAllInfoValues", &PlayerInfoManager::SaveAllInfoValues)
        .Property("Money", [](const PlayerInfoManager&) { return Money(); })
        .Property("Gems", [](const PlayerInfoManager&) { return Gems(); })
        .Property("Experience", [](const PlayerInfoManager&) { return Experience(); })
        .Property("Level", [](const PlayerInfoManager&) { return Level(); })
        .Property("VipLevel", [](const PlayerInfoManager&) { return VipLevel(); })
        .Property("UpgradePoints", [](const PlayerInfoManager&) { return UpgradePoints(); });
}

// The enumerator's name is part of the key, so renaming one cuts its counter off from the value
// saved before.
std::string PlayerInfoManager::KeyOf(PlayerInfoType type)
{
    return EnumName(type) + std::string(SavedInfoSubstring);
}

// The static getters end here and the setters in Set. Both go through Instance() without a null
// test, so the manager must exist by then.
int PlayerInfoManager::Get(PlayerInfoType type)
{
    return Instance()->GetInfoValue(type);
}

void PlayerInfoManager::Set(PlayerInfoType type, int value)
{
    Instance()->SetInfoValue(type, value);
}

int PlayerInfoManager::Money()
{
    return Get(Type::Money);
}
void PlayerInfoManager::SetMoney(int value)
{
    Set(Type::Money, value);
}
int PlayerInfoManager::Gems()
{
    return Get(Type::Gems);
}
void PlayerInfoManager::SetGems(int value)
{
    Set(Type::Gems, value);
}
int PlayerInfoManager::AllRecievedGems()
{
    return Get(Type::AllReceivedGems);
}
void PlayerInfoManager::SetAllRecievedGems(int value)
{
    Set(Type::AllReceivedGems, value);
}
int PlayerInfoManager::Experience()
{
    return Get(Type::Experience);
}
void PlayerInfoManager::SetExperience(int value)
{
    Set(Type::Experience, value);
}
int PlayerInfoManager::Level()
{
    return Get(Type::LvL);
}
void PlayerInfoManager::SetLevel(int value)
{
    Set(Type::LvL, value);
}
int PlayerInfoManager::VipLevel()
{
    return Get(Type::VipLvL);
}
void PlayerInfoManager::SetVipLevel(int value)
{
    Set(Type::VipLvL, value);
}
int PlayerInfoManager::UpgradePoints()
{
    return Get(Type::UpgradePoints);
}
void PlayerInfoManager::SetUpgradePoints(int value)
{
    Set(Type::UpgradePoints, value);
}
int PlayerInfoManager::TotalReceivedMoney()
{
    return Get(Type::TotalReceivedMoney);
}
void PlayerInfoManager::SetTotalReceivedMoney(int value)
{
    Set(Type::TotalReceivedMoney, value);
}
int PlayerInfoManager::TotalSpentMoney()
{
    return Get(Type::TotalSpentMoney);
}
void PlayerInfoManager::SetTotalSpentMoney(int value)
{
    Set(Type::TotalSpentMoney, value);
}
int PlayerInfoManager::TotalTimeInGame()
{
    return Get(Type::TotalTimeInGame);
}
void PlayerInfoManager::SetTotalTimeInGame(int value)
{
    Set(Type::TotalTimeInGame, value);
}
int PlayerInfoManager::TotalSpentGems()
{
    return Get(Type::TotalSpentGems);
}
void PlayerInfoManager::SetTotalSpentGems(int value)
{
    Set(Type::TotalSpentGems, value);
}
int PlayerInfoManager::TotalExchangedGems()
{
    return Get(Type::TotalExchangedGems);
}
void PlayerInfoManager::SetTotalExchangedGems(int value)
{
    Set(Type::TotalExchangedGems, value);
}

int PlayerInfoManager::GetInfoValue(PlayerInfoType type) const
{
    // at() does not create a missing entry; it finds only what InitInfoDictionary put there.
    return InfoItems.at(type).Value;
}

void PlayerInfoManager::SetInfoValue(PlayerInfoType type, int value)
{
    // Works out the difference in 64 bits, since two int values can lie further apart than an int
    // holds. Setting Gems from 20 to 50 becomes a change of 30, so the listeners that total up
    // received amounts count it like any other gain.
    ApplyChange(type, static_cast<int>(std::clamp<int64_t>(int64_t{value} - GetInfoValue(type), INT32_MIN, INT32_MAX)),
                false);
    CallChangeEvents(type);
}

void PlayerInfoManager::ChangeInfoValue(PlayerInfoType type, int amount, bool useVipMultipler)
{
    ApplyChange(type, amount, useVipMultipler);
    CallChangeEvents(type);
}

void PlayerInfoManager::ApplyChange(PlayerInfoType type, int amount, bool useVipMultipler)
{
    InfoItem& item = InfoItems.at(type);
    if (useVipMultipler) {
        // In this order, in single precision: multiplier times level, times amount, over 100, plus amount.
        const float level = static_cast<float>(GetInfoValue(Type::VipLvL));
        // With a multiplier of 5, VIP level 2 and an amount of 1000, the bonus is 100 and the
        // total 1100. At VIP level 0 there is no bonus.
        const float total =
            item.vipMultipler * level * static_cast<float>(amount) / 100.0f + static_cast<float>(amount);
        amount = static_cast<int>(std::clamp<double>(std::trunc(total), INT32_MIN, INT32_MAX));
    }
    item.Value = Clamp(int64_t{item.Value} + amount, item);
    // Holds the amount with its VIP bonus, as it was before the clamp to the counter's limits.
    item.lastValueChange = amount;
}

int PlayerInfoManager::GetMaxValue(PlayerInfoType type) const
{
    return InfoItems.at(type).maxValue;
}

float PlayerInfoManager::GetVipMult(PlayerInfoType type) const
{
    return GetVipMult(type, GetInfoValue(Type::VipLvL));
}

float PlayerInfoManager::GetVipMult(PlayerInfoType type, int vipLevel) const
{
    // The result is a percentage: a multiplier of 5 at VIP level 2 gives 10, meaning 10 percent.
    return InfoItems.at(type).vipMultipler * static_cast<float>(vipLevel);
}

int PlayerInfoManager::GetVipAmount(PlayerInfoType type, int amount) const
{
    // Gives the bonus alone, without the amount it is added to. At 5 percent, an amount of 50
    // earns 2.5, which is cut to 2.
    const float bonus = GetVipMult(type) * static_cast<float>(amount) / 100.0f;
    return static_cast<int>(std::clamp<double>(std::trunc(bonus), INT32_MIN, INT32_MAX));
}

void PlayerInfoManager::AddSpendMoney(int money)
{
    SetTotalSpentMoney(TotalSpentMoney() + money);
}

void PlayerInfoManager::AddSpendGems(int gems)
{
    SetTotalSpentGems(TotalSpentGems() + gems);
}

void PlayerInfoManager::AddExchangedGems(int gems)
{
    SetTotalExchangedGems(TotalExchangedGems() + gems);
}

void PlayerInfoManager::CallChangeEvents(PlayerInfoType type)
{
    // Saving comes before the listeners, which may change other counters and so come back into
    // this method for another type.
    SaveItemInfoValue(type);
    // Uses find so that a counter without listeners does not gain an empty entry.
    if (const auto found = infoEvents.find(type); found != infoEvents.end())
        found->second(GetInfoValue(type));
}

void PlayerInfoManager::SaveItemInfoValue(PlayerInfoType type)
{
    InfoItem& item = InfoItems.at(type);
    // Only a rise counts. With a step of 1000 and 5000 last saved, 5999 waits and 6000 is written.
    // A fall makes the difference negative and is left for SaveAllInfoValues.
    if (int64_t{item.Value} - item.lastSavedValue >= item.changeToSave) {
        BaseProfile::StoreValue(item.Value, KeyOf(type));
        item.lastSavedValue = item.Value;
    }
}

void PlayerInfoManager::SaveAllInfoValues()
{
    // Only the manager that holds the instance may write; a duplicate would otherwise put its own
    // values over the real ones.
    if (Instance() != this)
        return;
    const Preferences::Batch together;
    for (auto& [type, item] : InfoItems) {
        BaseProfile::StoreValue(item.Value, KeyOf(type));
        // A fall written here lowers the mark, so that the next rises are written by their step again.
        item.lastSavedValue = std::min(item.lastSavedValue, item.Value);
    }
}

void PlayerInfoManager::InitInfoDictionary()
{
    for (const PlayerInfoType type : EnumValues<PlayerInfoType>()) {
        InfoItem item = DefaultsOf(type);
        const int initial = item.Value;
        // The saved value is clamped as well, so one outside the limits is brought back within
        // them on loading.
        item.Value = Clamp(BaseProfile::ResolveValue(KeyOf(type), initial), item);
        // The mark starts from the initial value, not the loaded one. With Money loaded at 5400
        // and a mark of 0, the next change is written at once if it leaves at least 1000, and the
        // mark then follows the real value.
        item.lastSavedValue = initial;
        InfoItems[type] = item;
    }
}

void PlayerInfoManager::ClearPlayerInfo()
{
    const Preferences::Batch together;
    for (const PlayerInfoType type : EnumValues<PlayerInfoType>()) {
        if (std::ranges::find(NotClearedInfo, type) == NotClearedInfo.end())
            BaseProfile::ClearValue(KeyOf(type));
    }
    // Gives back all gems ever received: with 120 received and 5 left, the player starts again
    // with 120. It must follow the loop, which clears the Gems key.
    BaseProfile::StoreValue(BaseProfile::ResolveValue(KeyOf(Type::AllReceivedGems), 0), KeyOf(Type::Gems));
    // Reloads the counters in memory from the cleared saves; otherwise the next SaveAllInfoValues
    // would write the old values back. Listeners are not told of these new values.
    if (const Ref<PlayerInfoManager> manager = Instance())
        manager->InitInfoDictionary();
}

void PlayerInfoManager::OnCreate()
{
    // A manager that fails to claim the instance stops here, with no scene subscriptions and no
    // counters loaded.
    if (!ClaimInstanceAcrossLoads())
        return;
    Scenes::loaded.Add(this, [this](const std::string& scene, LoadMode) { OnSceneLoad(scene); });
    Scenes::unloaded.Add(this, [this](const std::string& scene) { OnSceneUnload(scene); });
    // The load that creates it is announced after this, so it subscribes then.
    InitInfoDictionary();
}

void PlayerInfoManager::OnDestroy()
{
    // The test keeps a duplicate from clearing the instance that belongs to another manager when
    // it is destroyed.
    if (instance == this)
        instance = nullptr;
}

void PlayerInfoManager::OnSceneLoad(const std::string& scene)
{
    // Subscribes anew at each load of these scenes, because OnSceneUnload drops the listeners.
    if (scene == "Game" || scene == "Menu")
        Subscribe();
}

void PlayerInfoManager::Subscribe()
{
    AddOnValueChangedEvent(Type::Gems, this, &PlayerInfoManager::SaveRecievedGems);
    AddOnValueChangedEvent(Type::Money, this, &PlayerInfoManager::AddReceivedMoney);
    // The pause panel belongs to the HUD, so it is looked for only when Game is the main scene.
    // Opening it writes the counters.
    if (Scenes::MainName() == "Game") {
        if (const Ref<UIGame> hud = UIGame::Instance())
            hud->OnPausePanelOpen.Add(this, &PlayerInfoManager::SaveAllInfoValues);
    }
}

void PlayerInfoManager::OnSceneUnload(const std::string& scene)
{
    if (scene != "Game" && scene != "Menu")
        return;
    // Drops the listeners of all counters, among them the manager's own two, which Subscribe adds
    // again.
    for (auto& [type, listeners] : infoEvents)
        listeners.Clear();
    SaveAllInfoValues();
}

void PlayerInfoManager::SaveRecievedGems(int)
{
    // The listener is handed the new total, so the gain is read from lastValueChange. Going from
    // 20 to 50 gems adds 30 to the received total, while spending 10 makes the change -10 and adds
    // nothing.
    if (const int change = InfoItems.at(Type::Gems).lastValueChange; change > 0)
        SetAllRecievedGems(AllRecievedGems() + change);
}

void PlayerInfoManager::AddReceivedMoney(int)
{
    // Counts income in the same way as SaveRecievedGems does for gems, so spending does not lower
    // the total.
    if (const int change = InfoItems.at(Type::Money).lastValueChange; change > 0)
        SetTotalReceivedMoney(TotalReceivedMoney() + change);
}

void PlayerInfoManager::OnApplicationPause(bool paused)
{
    // A paused application may be ended by the system without a quit call, so the values are
    // written now.
    if (paused)
        SaveAllInfoValues();
}

void PlayerInfoManager::OnApplicationQuit()
{
    // The weapon in hand is put away first, which saves its reserve.
    if (const Ref<PlayerManager> players = PlayerManager::Instance()) {
        if (const Ref<WeaponController> weapons = players->DefaultWeaponController())
            weapons->Deinitialization();
    }
    SaveAllInfoValues();
}

} // namespace Game
