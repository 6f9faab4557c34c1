// The slot machine: a row of reels that each stop on a symbol drawn at random, and a pay table whose first row
// holding the drawn symbols, in any order, wins.
#pragma once

#include "minigames/gambles/pay_table.h"

namespace Platform {
class AudioSource;
class Sprite;
} // namespace Platform

namespace Game {

/// One symbol. Its `id` is also its angle in degrees on the reel's picture.
class Slot : public Component {
public:
    static void Describe(TypeInfo<Slot>& type);

    int id = 0;
    Ref<Sprite> image; ///< for the pay table
};

/// One reel, with its own sound.
class ReelRotation : public Component {
public:
    static void Describe(TypeInfo<ReelRotation>& type);

    void Rotate(Ref<Slot> target);
    /// Snaps onto the target's angle and falls silent.
    void StopRotation();
    Ref<Slot> GetTargetSlot() const { return targetSlot; }
    bool IsRotating() const { return isRotating; }

    int rotationSpeed = 500; ///< degrees a second
    int time = 10;           ///< seconds: the longest spin
    Ref<AudioSource> sound;

private:
    void OnFrame() override;

    Ref<Slot> targetSlot;
    float t = 0; ///< real seconds spun
    bool isRotating = false;
};

/// The symbols of one play, or of one pay row.
class SlotCombination : public ICombination {
public:
    static void Describe(TypeInfo<SlotCombination>& type);

    /// Whether the shorter list's symbols all find their own place among the other's, in any order.
    bool Equals(const ICombination* other) const;
    const std::vector<Ref<Slot>>& GetSlots() const { return slots; }

    std::vector<Ref<Slot>> slots;
};

class SlotMachine : public Gamble {
public:
    static void Describe(TypeInfo<SlotMachine>& type);

    void StartGambling() override;
    /// Stops the timer and every reel at once, and tells the result.
    void StopSpinning();
    void CheckResult();
    const SlotCombination& Combination() const { return combination; }

    std::vector<Ref<ReelRotation>> reels;
    std::vector<Ref<Slot>> slots; ///< what a reel can land on, each as likely
    int timeToStopRotation = 3;   ///< real seconds before the result is told

private:
    Routine TellResultLater();

    std::vector<Ref<Slot>> totalSlots;
    SlotCombination combination;
    RoutineHandle timer;
};

/// One pay row of the slot machine: the symbols that win and a prize for each stake of the bet list.
struct SlotPayRow : PayRow {
    static void Describe(TypeInfo<SlotPayRow>& type);

    const SlotCombination& GetSlotCombination() const { return slotCombination; }

    SlotCombination slotCombination;
};

/// The slot machine's pay table.
class SlotCombinationManager : public PayTableOf<SlotPayRow> {
public:
    using WinCombination = SlotPayRow;

    static void Describe(TypeInfo<SlotCombinationManager>& type);
    static Ref<SlotCombinationManager> Instance();

    /// Makes the first matching row the winner; false, leaving the last winner, when none matches.
    bool CheckCombination(const SlotCombination& result);

private:
    void OnCreate() override { instance = this; }

    static inline Ref<SlotCombinationManager> instance;
};

class SlotMachineManager : public GambleManager {
public:
    void MakeAMove() override { BeginPlay(); }
    Ref<SlotMachine> GetSlotMachine() const;

private:
    void OnGambleCombinationDefined(const ICombination& combination) override;
    Ref<PayTable> GetPayTable() const override;
};

/// The stop button: shown while the reels turn.
class StopSpinning : public Component {
public:
    static void Describe(TypeInfo<StopSpinning>& type);

    void OnClick();

    Ref<SlotMachineManager> slotMachineManager;

private:
    void OnEnable() override;
    void OnStateChanged(GambleState state);
};

} // namespace Game
