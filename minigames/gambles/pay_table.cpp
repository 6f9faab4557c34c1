/*
 * Turns the winning row and the current stake into a prize, and remembers which row won last.
 */
#include "minigames/gambles/pay_table.h"

namespace Game {

REGISTER_CLASS(PayTable, Component);

int PayRow::GetPrize(const BetManager& bets, int bet) const
{
    // With stakes 10, 50, 100 and prizes 20, 100, 250, a bet of 50 has index 1 and pays 100.
    const int index = bets.IndexOf(bet);
    return index >= 0 && index < static_cast<int>(prizes.size()) ? prizes[static_cast<size_t>(index)] : 0;
}

void PayTable::Describe(TypeInfo<PayTable>& type)
{
    type.Field("betManager", &PayTable::betManager);
}

int PayTable::WinnerPrize() const
{
    if (!winner || *winner >= RowCount() || !betManager)
        return 0;
    return RowAt(*winner).GetPrize(*betManager, betManager->GetCurrentBetValue());
}

void PayTable::SetWinner(size_t row)
{
    winner = row;
    CombinationManager::CallEvent(static_cast<int>(row));
}

} // namespace Game
