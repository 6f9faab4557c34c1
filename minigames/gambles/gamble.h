// What the gambling games share: the machine that produces a result, the manager that takes the stake and pays the
// prize, the list of stakes with its buttons, and the notifications that every gambling screen follows. Only the
// player's money is ever saved.
#pragma once

#include "core/game.h"

namespace Platform {
class Button;
class Text;
} // namespace Platform

namespace Game {

enum class GambleState { Gambling = 0, Pause = 1, Win = 2, Lose = 3 };

/// The result of one play: the slot machine's symbols or the poker hand.
class ICombination {
public:
    virtual ~ICombination() = default;
};

/// Fails with the error every gambling element gives for a state outside the enumeration.
[[noreturn]] void FailOnGambleState(GambleState state);

/// The playing machine of one game.
class Gamble : public Component {
public:
    static inline Event<const ICombination&> OnGambleCombinationDefined;

    /// Begins one play.
    virtual void StartGambling() = 0;
    /// The second step of a play, where a game has one.
    virtual void ContinueGambling() {}

protected:
    static void DefineCombination(const ICombination& combination);
};

class BetManager;
class PayTable;

/// One game: opens its screen and machine, takes the stake of a play and pays what its pay table says.
class GambleManager : public Component {
public:
    static void Describe(TypeInfo<GambleManager>& type);

    /// Shared by every game and every gambling screen: at most one manager is enabled at a time.
    static inline Event<GambleState> OnGambleStateChanged;
    static inline Event<int> OnGambleMoneyChanged;

    static constexpr Vector3 MachinePosition{0.45f, 300, 3.4f};

    /// Shows the game's screen and puts a machine in front of the games' camera.
    void StartMiniGame();
    /// The player's move, from a button of the game's screen.
    virtual void MakeAMove() = 0;
    /// Tells the screens, logs the state, and pays a win's prize for the current stake from the game's pay table.
    virtual void SetGambleState(GambleState state);
    GambleState GetCurrentGambleState() const { return currentGambleState; }
    Ref<Gamble> Machine() const { return GambleInst; }
    void CallEvent(int money) { OnGambleMoneyChanged(money); }

    Ref<Object> MinigameUi;
    Ref<Gamble> gamble; ///< the machine's template
    int Money = 0;      ///< the game's copy of the player's money

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnGambleCombinationDefined(const ICombination& combination) = 0;
    /// The game's pay table, which holds its stakes and its winning row.
    virtual Ref<PayTable> GetPayTable() const = 0;
    /// Takes the pay table's current stake and starts the machine: the first step of every play.
    void BeginPlay();

    Ref<Gamble> GambleInst;
    GambleState currentGambleState = GambleState::Gambling;
};

/// The stakes a pay table offers, and the one chosen.
class BetManager : public Component {
public:
    static void Describe(TypeInfo<BetManager>& type);

    static inline Event<int, int> OnBetChanged; ///< the index, -1 for none, and the stake

    void ResetBet();
    /// The last affordable entry in the list's order, not the largest; 0 when none is.
    int GetMaxBetValue() const;
    /// The first affordable entry after the current one, wrapping round; 0 when none is.
    int GetNextBetValue() const;
    void SetCurrentBetByValue(int value);
    void SetCurrentBetByIndex(int index);
    /// The index of `bet` in the list; -1 when it is not there.
    int IndexOf(int bet) const;

    const std::vector<int>& GetBets() const { return bets; }
    int GetCurrentBetIndex() const { return currentBetIndex; }
    int GetCurrentBetValue() const { return currentBetValue; }

    std::vector<int> bets;

private:
    void OnEnable() override { ResetBet(); }

    int currentBetValue = 0;
    int currentBetIndex = -1;
};

/// The games' bridge to the player's money, through the counter's usual write path.
namespace Currency {
int GetValue();
void AddValue(int value);
void SubtractValue(int value);
} // namespace Currency

/// Which pay row won.
namespace CombinationManager {
inline Event<int> OnCurrentWinnerCombinationChanged;
void CallEvent(int index);
} // namespace CombinationManager

enum class GambleButtonType { BetStep = 0, BetMax = 1, Spin = 2 };

/// A press chooses the next affordable stake, or the highest affordable one.
class BetButton : public Component {
public:
    static void Describe(TypeInfo<BetButton>& type);

    void OnClick(bool isMaxBet);

    Ref<BetManager> betManager;
};

/// Makes one of a game's three buttons usable exactly when its move is possible.
class InteractableGambleButton : public Component {
public:
    static void Describe(TypeInfo<InteractableGambleButton>& type);

    Ref<Button> button;
    Ref<Text> text;
    GambleButtonType gambleButtonType = GambleButtonType::BetStep;
    Ref<BetManager> betManager;

private:
    void OnEnable() override;
    void Refresh();
    void OnStateChanged(GambleState state);
    void SetUsable(bool usable);
};

} // namespace Game
