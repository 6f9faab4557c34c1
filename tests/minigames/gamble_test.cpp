/*
 * Checks the stake chooser, the slot machine, its pay table view and video poker, from choosing a
 * stake to paying the prize. A move charges the current stake from the player's money, the machine
 * produces a result, the combination manager looks for it among its winning rows, and the manager
 * moves to a win or a loss. Money is kept in the static player counters, while bets, winners and
 * states are announced through static events, which the tests listen to. The order is the same
 * throughout: wire up the table and machine, start the mini game, choose a stake, then make a
 * move. Results are made certain by using one symbol or one suit.
 */
#include "items/counters/player_info_manager.h"
#include "minigames/poker/video_poker.h"
#include "minigames/slots/slot_machine.h"
#include "minigames/ui/gamble_ui.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

class GambleTest : public GameTest {
protected:
    // The counters come first, because the stakes are measured against the player's money.
    GambleTest() : counters(Make<PlayerInfoManager>("Counters")) {}

    // Stakes are kept in the order given, which counts: stepping follows the list, and the index
    // of a stake also picks the prize in a pay row.
    static Ref<BetManager> Bets(std::vector<int> stakes)
    {
        const Ref<BetManager> bets = Make<BetManager>("Bets");
        bets->bets = std::move(stakes);
        return bets;
    }

    Ref<PlayerInfoManager> counters;
};

TEST_F(GambleTest, StakesStepToTheNextAffordableOneAndTheMaximumIsTheLastAffordable)
{
    struct Case {
        std::vector<int> bets;
        int money;
        int max;
        std::vector<int> steps; ///< what each press of the step button chooses, from no bet
    };
    // With 120, stepping goes 10, 50, 100 and back to 10, since 500 is too dear. With 5 nothing is
    // affordable and both answers are 0, as they are for an empty list. In {100, 10} the maximum
    // is 10: it is the last affordable stake in list order, not the largest.
    const Case cases[] = {
        {{10, 50, 100, 500}, 120, 100, {10, 50, 100, 10}},
        {{10, 50, 100}, 5, 0, {0}},
        {{100, 10}, 500, 10, {100, 10, 100}},
        {{}, 500, 0, {0}},
    };
    for (const Case& test : cases) {
        PlayerInfoManager::SetMoney(test.money);
        const Ref<BetManager> bets = Bets(test.bets);
        EXPECT_EQ(bets->GetMaxBetValue(), test.max);
        BetButton button;
        button.betManager = bets;
        for (const int expected : test.steps) {
            // Asking for the next stake does not select it; the press of the button does, and must
            // arrive at the value just announced.
            EXPECT_EQ(bets->GetNextBetValue(), expected);
            button.OnClick(false);
            EXPECT_EQ(bets->GetCurrentBetValue(), expected);
        }
    }
}

TEST_F(GambleTest, AnUnaffordableOrMissingStakeResetsTheBet)
{
    // 60 covers the stakes of 10 and 50 but not 100.
    PlayerInfoManager::SetMoney(60);
    const Ref<BetManager> bets = Bets({10, 50, 100});
    std::vector<std::pair<int, int>> heard;
    BetManager::OnBetChanged.Add(bets.Get(), [&](int index, int bet) { heard.emplace_back(index, bet); });
    bets->SetCurrentBetByIndex(1);
    bets->SetCurrentBetByIndex(2);
    bets->SetCurrentBetByValue(10);
    bets->SetCurrentBetByIndex(-1);
    bets->SetCurrentBetByIndex(7);
    // Index 1 is heard as 50. Index 2 costs 100, more than 60, so the bet falls back to index -1
    // and stake 0. The value 10 is found at index 0. Neither -1 nor 7 is in the list, and each is
    // announced as a reset even though the second changes nothing.
    const std::vector<std::pair<int, int>> expected{{1, 50}, {-1, 0}, {0, 10}, {-1, 0}, {-1, 0}};
    EXPECT_EQ(heard, expected);
}

/// Symbols of the given ids, as a pay row or a result.
class SlotsTest : public GambleTest {
protected:
    // Makes new Slot objects on every call, so two combinations share no symbols and can match by
    // id alone.
    SlotCombination Symbols(std::initializer_list<int> ids)
    {
        SlotCombination combination;
        for (const int id : ids) {
            const Ref<Slot> symbol = Make<Slot>("Symbol");
            symbol->id = id;
            combination.slots.push_back(symbol);
        }
        return combination;
    }
};

TEST_F(SlotsTest, APayRowMatchesAResultHoldingItsSymbolsInAnyOrder)
{
    // For matching, it matters only that the ids differ. In the spinning tests the id is also the
    // angle at which a reel comes to rest.
    constexpr int A = 0, B = 60, C = 120;
    struct Case {
        std::initializer_list<int> row, result;
        bool matches;
    };
    // A row may be shorter than the result, and the rest of the result is ignored. Repeats have to
    // be matched one for one: {A, A} is found in {B, A, A}, but not in {A, B, C}, where a single A
    // cannot serve twice.
    const Case cases[] = {
        {{A, A, A}, {A, A, B}, false}, {{A, B, C}, {A, B, B}, false}, {{A, B, C}, {C, A, B}, true},
        {{A, A}, {B, A, A}, true},     {{A}, {B, C, A}, true},        {{A, A}, {A, B, C}, false},
    };
    for (const Case& test : cases) {
        // The cast passes the result as the interface type that Equals takes by pointer. Swapping
        // the sides must give the same answer, so it makes no difference which of the two is the
        // shorter.
        EXPECT_EQ(Symbols(test.row).Equals(&static_cast<const ICombination&>(Symbols(test.result))), test.matches);
        EXPECT_EQ(Symbols(test.result).Equals(&static_cast<const ICombination&>(Symbols(test.row))), test.matches);
    }
    // A null combination is no match, rather than an error.
    EXPECT_FALSE(Symbols({A}).Equals(nullptr));
}

TEST_F(SlotsTest, TheFirstMatchingRowWinsAndAWinPaysItsPrizeOnTopOfTheStake)
{
    PlayerInfoManager::SetMoney(100);
    const Ref<SlotCombinationManager> table = Make<SlotCombinationManager>("PayTable");
    table->betManager = Bets({10, 50});
    // The result 0, 0, 0 satisfies both rows, so their order decides. A row's prizes go by the
    // index of the stake: the first row pays 100 for the stake of 10 and 500 for the stake of 50.
    table->winCombinations = {{{{100, 500}}, Symbols({0, 0, 0})}, {{{20, 100}}, Symbols({0, 0})}};
    const Ref<SlotMachineManager> manager = Make<SlotMachineManager>("Slots");
    const Ref<SlotMachine> machine = Make<SlotMachine>("Machine");
    // With a single symbol on the machine, all three reels must land on it, which makes the random
    // result certain.
    machine->slots = Symbols({0}).slots;
    for (int reel = 0; reel < 3; ++reel)
        machine->reels.push_back(Make<ReelRotation>("Reel"));
    manager->gamble = machine;
    manager->StartMiniGame();
    std::vector<int> rows;
    CombinationManager::OnCurrentWinnerCombinationChanged.Add(manager.Get(), [&](int row) { rows.push_back(row); });

    table->GetBetManager()->SetCurrentBetByIndex(0);
    // The stake is taken when the move begins, not when it is settled: 100 - 10 = 90.
    manager->MakeAMove();
    EXPECT_EQ(PlayerInfoManager::Money(), 90);
    EXPECT_EQ(manager->GetCurrentGambleState(), GambleState::Gambling);
    // Stopping by hand settles the play at once, without waiting for the timer.
    manager->GetSlotMachine()->StopSpinning();
    // A single entry shows that the search ends at the first match, although the second row fits
    // as well.
    EXPECT_EQ(rows, std::vector<int>{0});
    EXPECT_EQ(manager->GetCurrentGambleState(), GambleState::Win);
    // 90 + 100 = 190: the prize is added and the stake is not handed back.
    EXPECT_EQ(PlayerInfoManager::Money(), 190);
    // The manager has its own Money, which must follow the player's counter after a payout.
    EXPECT_EQ(manager->Money, 190);

    // The machine's timer tells nothing more once the player has stopped the reels.
    RunSeconds(11);
    // A second settlement by the timer would add another 100 here.
    EXPECT_EQ(PlayerInfoManager::Money(), 190);
    for (const Ref<ReelRotation>& reel : manager->GetSlotMachine()->reels) {
        EXPECT_FALSE(reel->IsRotating());
        // The symbol's id 0 is the turn about the first axis, and the reel's own tilt of -90 stays
        // as it was. The small tolerance allows for rounding.
        EXPECT_LT(Angle(reel->GetObject().LocalRotation(), Euler(0, 0, -90)), 0.01f);
    }
}

TEST_F(SlotsTest, AMoveWithoutAStakeOrWithOneTheGameCannotCoverDoesNothing)
{
    PlayerInfoManager::SetMoney(100);
    const Ref<SlotCombinationManager> table = Make<SlotCombinationManager>("PayTable");
    table->betManager = Bets({10, 50});
    const Ref<SlotMachineManager> manager = Make<SlotMachineManager>("Slots");
    const Ref<SlotMachine> machine = Make<SlotMachine>("Machine");
    machine->slots = Symbols({0}).slots;
    machine->reels.push_back(Make<ReelRotation>("Reel"));
    manager->gamble = machine;
    manager->StartMiniGame();
    std::vector<GambleState> states;
    // Listening starts after StartMiniGame, so the list holds only what the two moves below
    // announce.
    GambleManager::OnGambleStateChanged.Add(manager.Get(), [&](GambleState state) { states.push_back(state); });

    // No stake has been chosen yet, so this move must do nothing.
    manager->MakeAMove();
    table->GetBetManager()->SetCurrentBetByIndex(1);
    // The player still has 100, enough for the stake of 50. What stops the second move is the
    // manager's own Money of 20, so that is the value the stake is checked against.
    manager->Money = 20;
    manager->MakeAMove();
    EXPECT_TRUE(states.empty());
    EXPECT_FALSE(manager->GetSlotMachine()->reels[0]->IsRotating());
    EXPECT_EQ(PlayerInfoManager::Money(), 100);
}

TEST_F(SlotsTest, TheTimerTellsTheResultWhileTheReelsTurnOnInRealTime)
{
    PlayerInfoManager::SetMoney(100);
    const Ref<SlotCombinationManager> table = Make<SlotCombinationManager>("PayTable");
    table->betManager = Bets({10});
    const Ref<SlotMachineManager> manager = Make<SlotMachineManager>("Slots");
    const Ref<SlotMachine> machine = Make<SlotMachine>("Machine");
    // The one reel can show nothing but 120, and the table has no winning rows, so the play must
    // be lost.
    machine->slots = Symbols({120}).slots;
    machine->reels.push_back(Make<ReelRotation>("Reel"));
    machine->timeToStopRotation = 3;
    manager->gamble = machine;
    manager->StartMiniGame();
    table->GetBetManager()->SetCurrentBetByIndex(0);
    // With the time scale at 0, anything that ran on scaled time would stand still, so both the
    // timer and the reel have to use real time.
    Time::SetScale(0);
    manager->MakeAMove();
    // Just past the 3 seconds set above: the result is out, but the reel is still turning. The
    // result therefore does not wait for the reel, which has come to rest by 10.5 seconds.
    RunSeconds(3.5);
    EXPECT_EQ(manager->GetCurrentGambleState(), GambleState::Lose);
    const Ref<ReelRotation> reel = manager->GetSlotMachine()->reels[0];
    EXPECT_TRUE(reel->IsRotating());
    RunSeconds(7);
    EXPECT_FALSE(reel->IsRotating());
    // The reel rests at the angle given by the symbol's id, 120, so what is seen agrees with the
    // result.
    EXPECT_LT(Angle(reel->GetObject().LocalRotation(), Euler(120, 0, -90)), 0.01f);
    EXPECT_EQ(PlayerInfoManager::Money(), 90);
    // The scale is global and has to be put back for whatever runs next.
    Time::SetScale(1);
}

/// Under `container`, each child's texts below "PrizeContainer", and whether each cell's highlight is lit.
std::vector<std::pair<std::vector<std::string>, std::vector<bool>>> Cells(const Object& container)
{
    std::vector<std::pair<std::vector<std::string>, std::vector<bool>>> rows;
    for (const Ref<Object>& row : container.Children()) {
        // The names refer into the pair just added. They stay valid because nothing is added to
        // rows until the next turn of the loop.
        auto& [texts, lit] = rows.emplace_back();
        for (const Ref<Object>& cell : row->Find("PrizeContainer")->Children()) {
            texts.push_back(cell->GetComponent<Text>()->text);
            // A highlight counts as lit when its alpha is above 0; the cell built in the test
            // starts with a fully transparent one.
            lit.push_back(cell->GetComponentInChildren<BetHighlighter>()->image->color.a > 0);
        }
    }
    return rows;
}

TEST_F(SlotsTest, APayTableBuildsItsRowsAndHeadersAndLightsTheStakeAndTheWinner)
{
    // Enough for all three stakes, so that a reset of the bet below comes from the test and not
    // from a lack of money.
    PlayerInfoManager::SetMoney(1000);
    const Ref<SlotCombinationManager> payTable = Make<SlotCombinationManager>("PayTable");
    payTable->betManager = Bets({10, 50, 100});
    // Three prizes per row, one for each stake. The third row has just two symbols and the fourth
    // one, so the symbol count can differ from the prize count.
    payTable->winCombinations = {{{{1, 2, 3}}, Symbols({0, 0, 0})},
                                 {{{4, 5, 6}}, Symbols({60, 60, 60})},
                                 {{{7, 8, 9}}, Symbols({0, 0})},
                                 {{{10, 11, 12}}, Symbols({0})}};
    // The row, cell and symbol are patterns that the view copies. The view and the helper above
    // find the containers by name, so "PrizeContainer" has to keep its spelling.
    const Ref<Object> row = Build(
        R"({"name": "Row", "Widget": {}, "Image": {"color": "#ffffff00"}, "CombinationHighlighter": {"image": ".:Image"},
        "children": [{"name": "CombinationContainer", "Widget": {}}, {"name": "PrizeContainer", "Widget": {}}]})");
    const Ref<Object> cell = Build(R"({"name": "Cell", "Widget": {}, "Text": {},
        "children": [{"name": "Highlight", "Widget": {}, "Image": {"color": "#ffffff00"}, "BetHighlighter": {"image": ".:Image"}}]})");
    const Ref<Object> symbol = Build(R"({"name": "Symbol", "Widget": {}, "Image": {}})");
    // Built inactive on purpose: the view fills itself when it is shown, and by then the
    // references below must be set. Two whole cells of 100 fit into the width of 250, and two
    // headers are expected.
    const Ref<BetInterface> view =
        Build<BetInterface>(R"({"name": "Table", "active": false, "BetInterface": {}, "children": [
        {"name": "Header", "Widget": {}},
        {"name": "Rows", "Widget": {"size": [250, 400]}, "GridLayout": {"cellSize": [100, 40], "columns": 1}}]})");
    const Ref<Object> header = view->GetObject().Find("Header");
    const Ref<Object> rows = view->GetObject().Find("Rows");
    view->betContainer = header;
    view->winContainer = rows->GetComponent<Widget>();
    view->win = row;
    view->prize = cell;
    view->combination = symbol;
    view->betManager = payTable->betManager;
    view->combinationManager = payTable;
    // Everything the view reads is in place by now, so showing it starts the building, and the
    // frames let it finish.
    view->GetObject().SetActive(true);
    RunFrames();

    using Texts = std::vector<std::string>;
    using Lit = std::vector<bool>;
    const Texts stakes{"10", "50", "100"};
    const Lit dark(3, false), second{false, true, false};
    EXPECT_EQ(Cells(*header), (decltype(Cells(*header)){{stakes, dark}, {stakes, dark}})) << "a header per grid column";
    EXPECT_EQ(
        Cells(*rows),
        (decltype(Cells(*rows)){
            {{"1", "2", "3"}, dark}, {{"4", "5", "6"}, dark}, {{"7", "8", "9"}, dark}, {{"10", "11", "12"}, dark}}));
    // The third row stands for the two symbols {0, 0}, so it gets two and not three.
    EXPECT_EQ(rows->Children()[2]->Find("CombinationContainer")->Children().size(), 2u);

    // Index 1 is the middle stake, so the middle cell lights up in both headers and in all four
    // rows.
    payTable->betManager->SetCurrentBetByIndex(1);
    for (const auto& [texts, lit] : Cells(*header))
        EXPECT_EQ(lit, second);
    for (const auto& [texts, lit] : Cells(*rows))
        EXPECT_EQ(lit, second);

    // The winning row stays lit through the win and goes dark when the next play begins.
    const auto rowLit = [&] {
        std::vector<bool> lit;
        for (const Ref<Object>& each : rows->Children())
            lit.push_back(each->GetComponent<CombinationHighlighter>()->image->color.a > 0);
        return lit;
    };
    // The winner is announced before the state changes to Win, the order in which a play reports
    // them. Index 2 is the third row, and the others must stay dark.
    CombinationManager::CallEvent(2);
    GambleManager::OnGambleStateChanged(GambleState::Win);
    EXPECT_EQ(rowLit(), (Lit{false, false, true, false}));
    GambleManager::OnGambleStateChanged(GambleState::Gambling);
    EXPECT_EQ(rowLit(), Lit(4, false));

    // With no stake chosen, no column may remain lit.
    payTable->betManager->ResetBet();
    for (const auto& [texts, lit] : Cells(*rows))
        EXPECT_EQ(lit, dark);

    // Torn down when hidden and built afresh when shown, never twice over.
    view->GetObject().SetActive(false);
    // Frames run while the view is hidden, so that the old rows are gone before new ones are
    // built. Without the teardown there would be 8 rows and 4 headers.
    RunFrames();
    view->GetObject().SetActive(true);
    RunFrames();
    EXPECT_EQ(rows->Children().size(), 4u);
    EXPECT_EQ(header->Children().size(), 2u);
}

class PokerTest : public GambleTest {
protected:
    /// Cards in rank order, written "10h Jh Qh Kh Ah".
    std::vector<Ref<Card>> Hand(std::string_view written)
    {
        std::vector<Ref<Card>> hand;
        size_t start = 0;
        while (start < written.size()) {
            // After the last card there is no space, find gives npos and min cuts that to the
            // length. In "10h Jh" the first card ends at 3 and the second at 6, and start then
            // becomes 7, which ends the loop.
            const size_t end = std::min(written.find(' ', start), written.size());
            const std::string_view card = written.substr(start, end - start);
            // The last character is the suit and all before it the rank, which lets "10h" have a
            // rank of two digits.
            hand.push_back(CardOf(RankOf(card.substr(0, card.size() - 1)), SuitOf(card.back())));
            start = end + 1;
        }
        return hand;
    }

    Ref<Card> CardOf(int rank, Suits suit)
    {
        const Ref<Card> card = Make<Card>("Card");
        card->SetRank(rank);
        card->SetSuit(suit);
        return card;
    }

    static int RankOf(std::string_view name)
    {
        // The ace is 14 and has no low value. Anything that is neither a face nor a number makes
        // std::stoi throw, so a misspelt rank ends the test.
        static const std::map<std::string_view, int> faces{{"J", 11}, {"Q", 12}, {"K", 13}, {"A", 14}};
        const auto face = faces.find(name);
        return face != faces.end() ? face->second : std::stoi(std::string(name));
    }

    static Suits SuitOf(char letter)
    {
        // Every letter other than h, d and c gives Spades.
        return letter == 'h'   ? Suits::Hearts
               : letter == 'd' ? Suits::Diamonds
               : letter == 'c' ? Suits::Clubs
                               : Suits::Spades;
    }
};

TEST_F(PokerTest, HandsAreNamedBestFirstWithTheAceOnlyHigh)
{
    using enum VideopokerCombination;
    // The near misses matter most: 2-3-4-5-A is not a straight and, in one suit, a mere flush; a
    // pair of tens earns nothing where jacks do. Sorted hands can hold the triple of a full house,
    // or the odd card beside two pairs, at either end, so both arrangements are tried.
    const std::pair<std::string_view, std::optional<VideopokerCombination>> cases[] = {
        {"10h Jh Qh Kh Ah", RoyalFlush},  {"9h 10h Jh Qh Kh", StraightFlush}, {"2h 3d 4c 5s Ah", std::nullopt},
        {"2h 3h 4h 5h Ah", Flush},        {"7c 7d 7h 7s Ks", FourOfAKind},    {"3h 3d 3c 9s 9h", FullHouse},
        {"3h 3d 9c 9s 9h", FullHouse},    {"4h 4d 9c 9s Kh", TwoPairs},       {"4h 9d 9c Ks Kh", TwoPairs},
        {"2h 2d 5c 8s Kh", std::nullopt}, {"5h 8d Jc Js Kh", JacksOrBetter},  {"6h 7d 8c 9s 10h", Straight},
        {"5h 8d 8c 8s Kh", ThreeOfAKind}, {"10h 10d Jc Qs Kh", std::nullopt},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(CardCombinationsContainer::Evaluate(Hand(written)), expected) << written;
}

/// Every five-card hand, in rank order: the known counts, with A-2-3-4-5 a mere flush or nothing.
TEST_F(PokerTest, RankingEveryHandGivesTheKnownCounts)
{
    std::vector<Ref<Card>> deck;
    // The deck is filled in rank order, and the loops below take rising indices, so each hand is
    // already sorted when it is evaluated.
    for (int rank = 2; rank <= Card::Ace; ++rank) {
        for (const Suits suit : {Suits::Hearts, Suits::Diamonds, Suits::Clubs, Suits::Spades})
            deck.push_back(CardOf(rank, suit));
    }
    std::map<std::optional<VideopokerCombination>, int> counts;
    // Allocated once and overwritten for each of the 2,598,960 hands.
    std::vector<Ref<Card>> hand(5);
    const int n = static_cast<int>(deck.size());
    // Starting each index just after the one before gives every set of five cards exactly once.
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e) {
                        hand = {deck[a], deck[b], deck[c], deck[d], deck[e]};
                        ++counts[CardCombinationsContainer::Evaluate(hand)];
                    }
    using enum VideopokerCombination;
    // Without the low ace there are nine straights, topped by 6 up to the ace. One per suit is the
    // royal flush, leaving 8 * 4 = 32 straight flushes, and 9 * (1024 - 4) = 9180 plain straights.
    // Flushes are 4 * (1287 - 9) = 5112. Hands worth nothing are what remains of the total.
    const std::map<std::optional<VideopokerCombination>, int> expected{
        {RoyalFlush, 4},
        {StraightFlush, 32},
        {FourOfAKind, 624},
        {FullHouse, 3'744},
        {Flush, 5'112},
        {Straight, 9'180},
        {ThreeOfAKind, 54'912},
        {TwoPairs, 123'552},
        {JacksOrBetter, 337'920},
        {std::nullopt, 2'598'960 - 4 - 32 - 624 - 3'744 - 5'112 - 9'180 - 54'912 - 123'552 - 337'920},
    };
    EXPECT_EQ(counts, expected);
}

TEST_F(PokerTest, TheDealWaitsForHoldsAndTheDrawComesFromTheSameDeck)
{
    PlayerInfoManager::SetMoney(100);
    // Eleven spades that hold no run of five, so that every hand is a flush.
    const Ref<Deck> deck = Assets::Create<Deck>();
    // The longest runs are 2 to 5 and 7 to 10, four cards each. Eleven cards are enough for the
    // five dealt and the four drawn.
    for (const int rank : {2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14})
        deck->cards.push_back({Suits::Spades, rank, {}});
    const Ref<CardTable> table = Make<CardTable>("Table");
    for (int k = 0; k < Videopoker::HandSize; ++k) {
        // The card and its clickable view share one object, which is how the test gets from the
        // table's cards to their views. The view needs objects for its back and its held mark.
        const Ref<Card> card = Make<Card>("Card");
        const Ref<InteractableCard> view = card->GetObject().AddComponent<InteractableCard>();
        view->backside = Object::Create("Back");
        view->selected = Object::Create("Held");
        table->cards.push_back(card);
    }
    const Ref<CardCombinationManager> payTable = Make<CardCombinationManager>("PayTable");
    payTable->betManager = Bets({10});
    CardCombinationManager::WinCombination flush;
    flush.cardCombination.SetCombinationName(VideopokerCombination::Flush);
    flush.prizes = {60};
    // The same row twice, to see which of two equal matches is reported and that the prize is paid
    // once.
    payTable->winCombinations = {flush, flush};
    const Ref<VideoPockerManager> manager = Make<VideoPockerManager>("Poker");
    const Ref<Videopoker> machine = Make<Videopoker>("Machine");
    machine->deck = deck;
    manager->gamble = machine;
    manager->StartMiniGame();
    RunFrames();
    std::vector<int> rows;
    CombinationManager::OnCurrentWinnerCombinationChanged.Add(manager.Get(), [&](int row) { rows.push_back(row); });

    payTable->GetBetManager()->SetCurrentBetByIndex(0);
    // The first move deals and charges the stake. The cards are still face down right after it, so
    // trying to hold one has no effect.
    manager->MakeAMove();
    const Ref<InteractableCard> first = table->cards[0]->GetComponent<InteractableCard>();
    first->SetSelected();
    EXPECT_FALSE(first->IsSelected()) << "a face-down card is not held";
    // Long enough for the deal to finish. The play then stands in Pause, waiting for the player to
    // choose what to hold.
    RunSeconds(1.1);
    EXPECT_EQ(manager->GetCurrentGambleState(), GambleState::Pause);
    EXPECT_EQ(PlayerInfoManager::Money(), 90);
    first->SetSelected();
    EXPECT_TRUE(first->IsSelected());
    const int held = table->cards[0]->GetRank();

    // The second move of the same play draws new cards for those not held and takes no further
    // stake.
    manager->MakeAMove();
    RunSeconds(1.1);
    // The held card keeps its face; the hand is ranked in order; of two flush rows the second stays the winner.
    EXPECT_EQ(table->cards[0]->GetRank(), held);
    const CardCombination& hand = manager->Machine().As<Videopoker>()->Combination();
    // The ranked hand is sorted separately from the table, where the held card is still in the
    // first place.
    EXPECT_TRUE(std::ranges::is_sorted(hand.GetCards(), {}, &Card::GetRank));
    EXPECT_EQ(manager->GetCurrentGambleState(), GambleState::Win);
    // Unlike the slots, both rows are announced in turn, so a listener ends up with the last one.
    EXPECT_EQ(rows, (std::vector<int>{0, 1}));
    // 100 - 10 + 60 = 150. A second stake for the draw would leave 140, and paying both rows would
    // give 210.
    EXPECT_EQ(PlayerInfoManager::Money(), 150);
}

} // namespace
} // namespace Game
