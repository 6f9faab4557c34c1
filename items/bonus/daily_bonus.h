// The daily bonus: once a calendar day the calendar of an authored sequence opens, the day's rewards are listed, and
// claiming pays them and moves the sequence on. Skipped days do not reset it.
#pragma once

#include "core/instance.h"
#include "items/catalogue/game_item.h"
#include "shell/toolkit/transitors.h"

namespace Platform {
class Image;
class Text;
} // namespace Platform

namespace Game {

class BlackWhiteAmimation;

class BonusInfoPrimitive;
class DailyBonusesManager;

/// One day of the sequence: money, gems and an item, each optional.
struct DailyBonus {
    static void Describe(TypeInfo<DailyBonus>& type);

    ImageTransitor Icon;
    int Money = 0;
    int Gems = 0;
    Ref<GameItem> Item;
};

/// One day on the calendar; a tap shows that day's rewards.
class DailyBonusUIButton : public Component {
public:
    static void Describe(TypeInfo<DailyBonusUIButton>& type);

    Ref<Image> Icon() const { return m_Icon; }
    Ref<Image> Background() const { return m_BackGround; }
    void SetIcon(const ImageTransitor& icon);
    /// Grey unless `normal`.
    void SetIconBehavior(bool normal);
    void ActivateCheckMark(bool value);
    void ActivateIcon(bool value);
    void ActivateHolder(bool value);
    void OnClick();

    int BonusID = 0;
    Ref<Image> m_Icon;
    Ref<Image> m_BackGround;
    Ref<Object> m_Checkmark;
    Ref<Object> m_Holder;
    Ref<Text> m_DayLabel;
    Ref<BlackWhiteAmimation> m_GrayAnimation;
    Ref<DailyBonusesManager> m_Manager;
};

/// Opens the calendar three seconds into the scene when a new local day has begun since the last claim.
class DailyBonusesManager : public Component {
public:
    static void Describe(TypeInfo<DailyBonusesManager>& type);

    static constexpr std::string_view currentBonusIndexKey = "BonusIndex";
    static constexpr std::string_view bonusReceivingTimeKey = "BonusReceiving";
    static constexpr float ShowDelay = 3;       ///< real seconds after the scene begins
    static constexpr float WaveInterval = 0.3f; ///< real seconds between day buttons

    void Init();
    bool SomeBonusAvailable() const;
    void ShowBonusesPanel();
    void HideBonusesPanel();
    void GenerateBonusList();
    void SelectBonusUIButton(Ref<DailyBonusUIButton> button);
    Ref<DailyBonusUIButton> BonusButtonByIndex(int index) const;
    void ShowBonusInfo(int index);
    const DailyBonus& GetTodayBonus() const;
    /// Pays today's bonus, moves the sequence on and closes the calendar.
    void ProceedCurrentBonus();
    void ProceedBonus(const DailyBonus& bonus);

    std::vector<DailyBonus> Bonuses;
    Ref<Object> m_ViewPanel;
    Ref<Object> m_ButtonBonusContainer;
    Ref<Object> m_BonusButtonObject; ///< carries a `DailyBonusUIButton`
    Ref<Object> m_InfoRewardContainer;
    Ref<Object> m_InfoPrimitiveMoneyObject, m_InfoPrimitiveGemObject,
        m_InfoPrimitiveItemObject;     ///< `BonusInfoPrimitive`s
    ImageTransitor m_BackgroundEffect; ///< the day buttons' backgrounds: today and the days claimed are active

    int currentBonusIndex = 0;
    int todayBonusIndex = 0;
    int64_t bonusReceivingTime = 0; ///< local midnight of the last claim, as a file time

private:
    void OnCreate() override { Init(); }
    void OnStart() override;
    Routine ShowWhenDue();
    Routine ShowWave(std::vector<Ref<DailyBonusUIButton>> buttons);
    void ClearChildren(const Ref<Object>& container);
    void AddRewardRow(const Ref<Object>& prototype, const ImageTransitor* picture, std::string label);

    Ref<DailyBonusUIButton> currentSelected;
    RoutineHandle wave;
    bool inited = false;
};

/// A panel of reward rows that nothing fills yet: showing it only empties it.
class BonusInfoPanelManager : public Component, public LazyInstance<BonusInfoPanelManager> {
public:
    static void Describe(TypeInfo<BonusInfoPanelManager>& type);

    void ShowInfo(const std::map<std::string, Ref<Sprite>>& infos, bool isAvailable);

    Ref<Object> InfoPrimitivePrefab;
    Ref<Object> ClaimButton;
    Ref<Object> ContentContainer;
};

} // namespace Game
