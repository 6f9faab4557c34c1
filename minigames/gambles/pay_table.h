// What the two games' pay tables share: rows that each pay one prize per stake of the bet list, and the row that won
// last. Each game says what its rows hold and how a result finds its row.
#pragma once

#include "minigames/gambles/gamble.h"

namespace Game {

/// One pay row's prizes, one for each stake of the pay table's bet list, in its order.
struct PayRow {
    /// The prize for `bet`, by the stake's place in the bet list; 0 when the list or the row has no such stake.
    int GetPrize(const BetManager& bets, int bet) const;
    const std::vector<int>& GetPrizes() const { return prizes; }

    std::vector<int> prizes;
};

class PayTable : public Component {
public:
    static void Describe(TypeInfo<PayTable>& type);

    virtual size_t RowCount() const = 0;
    virtual const PayRow& RowAt(size_t row) const = 0;
    Ref<BetManager> GetBetManager() const { return betManager; }
    /// The last winning row's prize for the current stake; 0 while no row has won.
    int WinnerPrize() const;

    Ref<BetManager> betManager;

protected:
    /// Makes `row` the winner and tells the screens which it is.
    void SetWinner(size_t row);
    std::optional<size_t> Winner() const { return winner; }

private:
    std::optional<size_t> winner;
};

/// A pay table whose rows are of type `Row`, a `PayRow` with what wins it.
template <class Row>
class PayTableOf : public PayTable {
public:
    const std::vector<Row>& GetWinCombinations() const { return winCombinations; }
    /// The row that won last; none while no row has won.
    const Row* GetCurrentWinnerCombination() const
    {
        const std::optional<size_t> row = Winner();
        return row && *row < winCombinations.size() ? &winCombinations[*row] : nullptr;
    }
    size_t RowCount() const override { return winCombinations.size(); }
    const PayRow& RowAt(size_t row) const override { return winCombinations.at(row); }

    std::vector<Row> winCombinations;
};

} // namespace Game
