// The HUD's strip of running power-ups, one entry each with its icon and the time it has left.
#pragma once

#include "core/timing/slow_update_proc.h"
#include "items/catalogue/game_item.h"

namespace Platform {
class AspectFitter;
class GridLayout;
class Image;
class Text;
} // namespace Platform

namespace Game {

class GameItemPowerUp;

/// One running power-up on the strip. It counts its own time smoothly and snaps to the item's when they drift apart.
class PowerUpTimeStatusItem : public Component {
public:
    static void Describe(TypeInfo<PowerUpTimeStatusItem>& type);

    static constexpr float MaxTimeDiff = 4;           ///< seconds of drift before it snaps
    static constexpr float DescriptionShowedTime = 3; ///< seconds

    void Init(Ref<GameItemPowerUp> displayedPowerUp);
    /// A tap: the description with the time left, for a few seconds, in the HUD's tooltip.
    void ShowDescription();
    int GetRemainingMinutes() const;
    int GetRemainingSeconds() const;

    Ref<Image> ShowedImage;
    Ref<Image> Filler;
    Ref<Text> TimerText;
    bool ShowDescriptionOnClick = true;
    Ref<GameItemPowerUp> CurrentPowerUp;

private:
    void OnFrame() override;

    float remainingTime = 0;
    int shownMinutes = -1;
    int shownSeconds = -1;
};

/// Keeps one entry for each power-up in `StuffManager::ActivePowerUps`, checked every two seconds of play.
class PowerUpTimeStatusPanel : public Component {
public:
    static void Describe(TypeInfo<PowerUpTimeStatusPanel>& type);

    static constexpr float CheckActualPowerUpPeriod = 2; ///< seconds

    Ref<Object> ContentContainer;
    Ref<Object> StatusItemPrefab; ///< carries a `PowerUpTimeStatusItem`
    Ref<AspectFitter> RatioFitter;
    Ref<Platform::GridLayout> GridLayoutGroup;
    Ref<Image> Background;
    float AdditionalAspectRatio = 0.5f; ///< the strip is this plus one unit of width per entry, over its height
    int MaxShowedItemsCount = 0;        ///< 0 shows all
    int MinRemainingDurationToShow = 0; ///< seconds; 0 shows all

private:
    void OnCreate() override;
    void OnEnable() override { CheckPowerUps(); }
    void OnStep() override { checkProc.ProceedOnFixedUpdate(); }

    void CheckPowerUps();
    void DropStopped();
    void Fill();
    void ShowStrip();
    Ref<PowerUpTimeStatusItem> NewEntry();
    void ReturnEntry(const Ref<PowerUpTimeStatusItem>& entry);

    /// The tracked power-ups in the order they were shown, each with its entry.
    std::vector<std::pair<Ref<GameItemPowerUp>, Ref<PowerUpTimeStatusItem>>> tracked;
    SlowUpdateProc checkProc{[this] { CheckPowerUps(); }, CheckActualPowerUpPeriod};
    float startRatio = 0;
};

} // namespace Game
