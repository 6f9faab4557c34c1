#pragma once

#include "core/instance.h"

namespace Game {

/// The player's counters. Each name followed by "PlayerInfo" is its profile key.
enum class PlayerInfoType {
    Money,
    Gems,
    Experience,
    LvL,
    VipLvL,
    UpgradePoints,
    AllReceivedGems,
    TotalReceivedMoney,
    TotalSpentMoney,
    TotalTimeInGame,
    TotalSpentGems,
    TotalExchangedGems
};

/// Money, gems, experience, level, VIP level, upgrade points and the lifetime totals: each within its range, with the
/// VIP bonus on earnings when asked, listeners per counter, and saved by its step and all at once at pause, quit, the
/// pause panel and a change of scene. It outlives scene loads.
class PlayerInfoManager : public Component, public PlainInstance<PlayerInfoManager> {
public:
    struct InfoItem {
        InfoItem() = default;
        InfoItem(int startValue, int minValue, int maxValue, float vipMultipler, int changeToSave);
        /// Same settings, starting at the other's value.
        static InfoItem CopyOf(const InfoItem& other);

        int minValue = 0;
        int maxValue = UniversalMaxValue;
        float vipMultipler = 1;
        int changeToSave = 1;
        int Value = 0;
        int lastSavedValue = 0;
        int lastValueChange = 0;
    };

    static void Describe(TypeInfo<PlayerInfoManager>& type);

    static constexpr int UniversalMaxValue = 1000000;
    static constexpr int MoneyMaxValue = 2147000000;
    static constexpr int VipLvLmaxValue = 5;
    static constexpr int LevelMaxValue = 50;
    static constexpr std::string_view SavedInfoSubstring = "PlayerInfo";
    static constexpr float MoneyVipMultipler = 10;
    static constexpr float ExpVipMultipler = 20;

    /// Kept by a progress reset.
    static const std::vector<PlayerInfoType> NotClearedInfo;

    static std::string KeyOf(PlayerInfoType type);

    // Each reads or writes one counter of the instance.
    static int Money();
    static void SetMoney(int value);
    static int Gems();
    static void SetGems(int value);
    static int AllRecievedGems();
    static void SetAllRecievedGems(int value);
    static int Experience();
    static void SetExperience(int value);
    static int Level();
    static void SetLevel(int value);
    static int VipLevel();
    static void SetVipLevel(int value);
    static int UpgradePoints();
    static void SetUpgradePoints(int value);
    static int TotalReceivedMoney();
    static void SetTotalReceivedMoney(int value);
    static int TotalSpentMoney();
    static void SetTotalSpentMoney(int value);
    static int TotalTimeInGame();
    static void SetTotalTimeInGame(int value);
    static int TotalSpentGems();
    static void SetTotalSpentGems(int value);
    static int TotalExchangedGems();
    static void SetTotalExchangedGems(int value);

    int GetInfoValue(PlayerInfoType type) const;
    /// Without the VIP bonus; the listeners hear of it even when nothing moved.
    void SetInfoValue(PlayerInfoType type, int value);
    void ChangeInfoValue(PlayerInfoType type, int amount, bool useVipMultipler = false);
    int GetMaxValue(PlayerInfoType type) const;
    /// The bonus in percent at the current VIP level, or at `vipLevel`.
    float GetVipMult(PlayerInfoType type) const;
    float GetVipMult(PlayerInfoType type, int vipLevel) const;
    /// The bonus part alone.
    int GetVipAmount(PlayerInfoType type, int amount) const;

    /// The spending totals are negative sums: pass what was spent with a minus sign.
    void AddSpendMoney(int money);
    void AddSpendGems(int gems);
    void AddExchangedGems(int gems);

    /// A method of `owner`, or a lambda that lasts as long as it, hears the counter's new value after every change.
    /// The same listener may be added twice and then runs twice; it is dropped when its owner goes.
    template <class Owner, class Handler>
    void AddOnValueChangedEvent(PlayerInfoType type, Owner* owner, Handler handler)
    {
        infoEvents[type].Add(owner, std::move(handler));
    }

    template <class Method>
    void RemoveOnValueChangedEvent(PlayerInfoType type, const Tracked* owner, Method method)
    {
        if (const auto found = infoEvents.find(type); found != infoEvents.end())
            found->second.Remove(owner, method);
    }
    void CallChangeEvents(PlayerInfoType type);

    void SaveAllInfoValues();
    /// The progress reset: keeps the lifetime totals, and gives back as gems every gem ever received.
    static void ClearPlayerInfo();

    const InfoItem& Item(PlayerInfoType type) const { return InfoItems.at(type); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void InitInfoDictionary();
    void SaveItemInfoValue(PlayerInfoType type);
    void ApplyChange(PlayerInfoType type, int amount, bool useVipMultipler);
    void OnSceneLoad(const std::string& scene);
    void OnSceneUnload(const std::string& scene);
    void Subscribe();
    void SaveRecievedGems(int);
    void AddReceivedMoney(int);

    static int Get(PlayerInfoType type);
    static void Set(PlayerInfoType type, int value);

    std::map<PlayerInfoType, InfoItem> InfoItems;
    std::map<PlayerInfoType, Event<int>> infoEvents;
    bool subscribedToPausePanel = false;
};

} // namespace Game
