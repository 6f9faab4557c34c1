/*
 * Carries a play from stake to prize. BeginPlay takes the stake out of the player's money,
 * announces the Gambling state and starts the machine, whose result reaches the manager through a
 * static event; SetGambleState then announces the outcome and pays a win. The chosen stake lives
 * in BetManager, which the bet buttons change and which both BeginPlay and the pay table read.
 * Buttons follow through static events, so the order in which money and state are announced
 * decides which of them end up usable.
 */
#include "minigames/gambles/gamble.h"

#include "core/localization/localization_manager.h"
#include "items/counters/player_info_manager.h"
#include "minigames/gambles/pay_table.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/text.h"

namespace Game {

REGISTER_CLASS(Gamble, Component);
REGISTER_CLASS(GambleManager, Component);
REGISTER_CLASS(BetManager, Component);
REGISTER_CLASS(BetButton, Component);
REGISTER_CLASS(InteractableGambleButton, Component);

void FailOnGambleState(GambleState state)
{
    Fail("gambleState is out of range: {}", static_cast<int>(state));
}

void Gamble::DefineCombination(const ICombination& combination)
{
    if (OnGambleCombinationDefined.HasListeners())
        OnGambleCombinationDefined(combination);
}

void GambleManager::Describe(TypeInfo<GambleManager>& type)
{
    type.Field("MinigameUi", &GambleManager::MinigameUi)
        .Field("gamble", &GambleManager::gamble)
        .Property("Money", &GambleManager::Money)
        .Property("State", &GambleManager::currentGambleState)
        .Property("Machine", &GambleManager::Machine)
        .Method("StartMiniGame", &GambleManager::StartMiniGame)
        .Method("MakeAMove", &GambleManager::MakeAMove);
}

void GambleManager::StartMiniGame()
{
    if (MinigameUi)
        MinigameUi->SetActive(true);
    // A machine that is already there is kept, so opening the screen twice does not build a second
    // one.
    if (!GambleInst && gamble)
        GambleInst = Instantiate(gamble, {.position = MachinePosition, .rotation = AngleAxis(180, Axis::up)});
    // BeginPlay checks the stake against this copy. Stakes and prizes later change the copy and
    // the real balance by the same amount.
    Money = Currency::GetValue();
}

void GambleManager::OnEnable()
{
    ListenWhileEnabled(Gamble::OnGambleCombinationDefined, &GambleManager::OnGambleCombinationDefined);
    // Set directly, so no listener is told. It is also the state at rest before the first play, so
    // Gambling alone does not mean that a machine is running.
    currentGambleState = GambleState::Gambling;
}

void GambleManager::OnDisable()
{
    // The screen's close button deactivates the object that holds both; hiding it again here is harmless.
    if (MinigameUi)
        MinigameUi->SetActive(false);
    if (GambleInst)
        Destroy(GambleInst->GetObject());
    // The empty reference lets the next StartMiniGame build a new machine.
    GambleInst = {};
}

void GambleManager::SetGambleState(GambleState state)
{
    currentGambleState = state;
    // Listeners hear of a win before its prize is added; the money event sent after the payment
    // makes the buttons check the new balance.
    OnGambleStateChanged(state);
    // Without a machine the state is still stored and announced, but nothing is paid.
    if (!GambleInst)
        return;
    switch (state) {
    case GambleState::Gambling:
        Log::Info("Gambling...");
        break;
    case GambleState::Pause:
        Log::Info("Paused");
        break;
    case GambleState::Lose:
        Log::Info("You lose");
        break;
    case GambleState::Win: {
        // The prize comes on top of the stake already taken, so a prize equal to the bet gives the stake back.
        Log::Info("You win");
        // The prize follows the stake selected at this moment, so the stake must not change after
        // BeginPlay took it, and the winning row must be set before Win is entered.
        const int prize = GetPayTable()->WinnerPrize();
        Currency::AddValue(prize);
        Money += prize;
        CallEvent(Money);
        break;
    }
    default:
        FailOnGambleState(state);
    }
}

void GambleManager::BeginPlay()
{
    const Ref<BetManager> bets = GetPayTable()->GetBetManager();
    const int bet = bets ? bets->GetCurrentBetValue() : 0;
    if (bet <= 0)
        return; // no stake chosen: a stray call must not start a free play
    // A stake equal to the whole balance is accepted: 50 - 50 leaves 0 and the play goes on.
    if (Money - bet < 0) {
        Log::Info("Game Over!");
        return;
    }
    Currency::SubtractValue(bet);
    Money -= bet;
    CallEvent(Money);
    // Must come after the money event, whose Refresh can make the buttons usable again, and before
    // the machine starts, so that Gambling cannot overwrite an early result.
    SetGambleState(GambleState::Gambling);
    if (GambleInst)
        GambleInst->StartGambling();
}

void BetManager::Describe(TypeInfo<BetManager>& type)
{
    type.Field("bets", &BetManager::bets)
        .Property("currentBetValue", &BetManager::currentBetValue)
        .Property("currentBetIndex", &BetManager::currentBetIndex)
        .Property("MaxBetValue", &BetManager::GetMaxBetValue)
        .Property("NextBetValue", &BetManager::GetNextBetValue)
        .Method("SetCurrentBetByIndex", &BetManager::SetCurrentBetByIndex)
        .Method("SetCurrentBetByValue", &BetManager::SetCurrentBetByValue);
}

void BetManager::ResetBet()
{
    currentBetValue = 0;
    currentBetIndex = -1;
    OnBetChanged(-1, 0);
}

int BetManager::GetMaxBetValue() const
{
    const int money = Currency::GetValue();
    // With stakes 10, 50, 100 and a balance of 60, the scan from the back rejects 100 and returns
    // 50.
    for (auto bet = bets.rbegin(); bet != bets.rend(); ++bet) {
        if (money >= *bet)
            return *bet;
    }
    return 0;
}

int BetManager::GetNextBetValue() const
{
    const int money = Currency::GetValue();
    const int count = static_cast<int>(bets.size());
    // From no bet (-1) the search runs once over the whole list; otherwise it wraps round to the current entry itself.
    for (int step = 1; step <= count; ++step) {
        // With stakes 10, 50, 100, index 1 and a balance of 60, step 1 rejects the 100 at index 2
        // and step 2 wraps to index 0, giving 10. From -1, step 1 gives index 0, so the remainder
        // is never negative.
        const int index = (currentBetIndex + step) % count;
        if (money >= bets[static_cast<size_t>(index)])
            return bets[static_cast<size_t>(index)];
    }
    return 0;
}

int BetManager::IndexOf(int bet) const
{
    // Equal stakes share the index of the first one.
    const auto found = std::ranges::find(bets, bet);
    return found == bets.end() ? -1 : static_cast<int>(found - bets.begin());
}

void BetManager::SetCurrentBetByValue(int value)
{
    if (Currency::GetValue() < value) {
        ResetBet();
        return;
    }
    currentBetValue = value;
    // A stake outside the list is kept with index -1, for which the pay rows give no prize.
    currentBetIndex = IndexOf(value);
    OnBetChanged(currentBetIndex, value);
}

void BetManager::SetCurrentBetByIndex(int index)
{
    // The range is tested first because the balance test reads the list at that index. A failed
    // choice clears the bet instead of keeping the old one.
    if (index < 0 || index >= static_cast<int>(bets.size()) ||
        Currency::GetValue() < bets[static_cast<size_t>(index)]) {
        ResetBet();
        return;
    }
    currentBetIndex = index;
    currentBetValue = bets[static_cast<size_t>(index)];
    OnBetChanged(index, currentBetValue);
}

namespace Currency {

int GetValue()
{
    // Without a player info manager the balance reads as 0, so no positive stake is affordable.
    return PlayerInfoManager::HasInstance() ? PlayerInfoManager::Money() : 0;
}

void AddValue(int value)
{
    PlayerInfoManager::SetMoney(GetValue() + value);
}

void SubtractValue(int value)
{
    PlayerInfoManager::SetMoney(GetValue() - value);
}

} // namespace Currency

void CombinationManager::CallEvent(int index)
{
    if (OnCurrentWinnerCombinationChanged.HasListeners())
        OnCurrentWinnerCombinationChanged(index);
}

void BetButton::Describe(TypeInfo<BetButton>& type)
{
    type.Field("betManager", &BetButton::betManager).Method("OnClick", &BetButton::OnClick);
}

void BetButton::OnClick(bool isMaxBet)
{
    // When nothing is affordable both getters return 0, and BeginPlay refuses to start on a stake
    // of 0.
    if (betManager)
        betManager->SetCurrentBetByValue(isMaxBet ? betManager->GetMaxBetValue() : betManager->GetNextBetValue());
}

void InteractableGambleButton::Describe(TypeInfo<InteractableGambleButton>& type)
{
    type.Field("button", &InteractableGambleButton::button)
        .Field("text", &InteractableGambleButton::text)
        .Field("gambleButtonType", &InteractableGambleButton::gambleButtonType)
        .Field("betManager", &InteractableGambleButton::betManager);
}

void InteractableGambleButton::OnEnable()
{
    ListenWhileEnabled(BetManager::OnBetChanged, &InteractableGambleButton::Refresh);
    ListenWhileEnabled(GambleManager::OnGambleMoneyChanged, &InteractableGambleButton::Refresh);
    ListenWhileEnabled(GambleManager::OnGambleStateChanged, &InteractableGambleButton::OnStateChanged);
    // The events report only later changes, so the starting look is set here.
    Refresh();
}

void InteractableGambleButton::Refresh()
{
    if (!betManager)
        return;
    switch (gambleButtonType) {
    case GambleButtonType::Spin: {
        const int bet = betManager->GetCurrentBetValue();
        // The chosen stake stays selected after a play, so it may by now exceed the balance.
        SetUsable(bet > 0 && Currency::GetValue() >= bet);
        break;
    }
    case GambleButtonType::BetMax:
        SetUsable(betManager->GetMaxBetValue() > 0);
        break;
    case GambleButtonType::BetStep: {
        const int next = betManager->GetNextBetValue();
        SetUsable(next > 0);
        if (text)
            text->SetText(fmt::format("{} {}", Translate("Bet"), next));
        break;
    }
    }
}

void InteractableGambleButton::OnStateChanged(GambleState state)
{
    switch (state) {
    case GambleState::Gambling:
        // The stake buttons are locked as well, which holds the stake steady until the prize is
        // worked out.
        SetUsable(false);
        break;
    case GambleState::Pause:
        // The two stake buttons stay as Gambling left them, so the stake cannot change between the
        // two steps.
        if (gambleButtonType == GambleButtonType::Spin)
            SetUsable(true); // it now plays the second step, the poker draw
        break;
    case GambleState::Win:
    case GambleState::Lose:
        Refresh();
        break;
    default:
        FailOnGambleState(state);
    }
}

void InteractableGambleButton::SetUsable(bool usable)
{
    if (button)
        button->SetInteractable(usable);
}

} // namespace Game
