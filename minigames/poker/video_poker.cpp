/*
 * Plays draw poker in two steps against a pay table. The first move takes the stake and deals: the
 * machine shuffles, waits, turns the cards up and reports the hand, and the manager pauses so that
 * the player can mark cards to hold. The second move replaces the cards not held, sorts the hand
 * by rank and reports it again, and only this second report is evaluated and paid. Both reports
 * arrive through the same event, so the manager's step tells them apart.
 */
#include "minigames/poker/video_poker.h"

#include "platform/math/random.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

#include <climits>

namespace Game {

REGISTER_CLASS(Card, Component);
REGISTER_CLASS(Deck, Asset);
REGISTER_CLASS(CardTable, Component);
REGISTER_CLASS(InteractableCard, Component);
REGISTER_CLASS(Videopoker, Gamble);
REGISTER_CLASS(CardCombinationManager, PayTable);
REGISTER_CLASS(VideoPockerManager, GambleManager);

namespace {

constexpr float RevealDelay = 1; ///< real seconds before the cards turn up

} // namespace

void CardFace::Describe(TypeInfo<CardFace>& type)
{
    type.Field("suit", &CardFace::suit).Field("rank", &CardFace::rank).Field("image", &CardFace::image);
}

void Card::Describe(TypeInfo<Card>& type)
{
    type.Field("suit", &Card::suit).Field("rank", &Card::rank).Field("face", &Card::face);
}

void Card::Show(const CardFace& shown)
{
    suit = shown.suit;
    rank = shown.rank;
    if (face)
        face->sprite = shown.image;
}

// A null counts as lower than a card. Suits play no part, so cards of equal rank compare as 0 and
// a stable sort keeps their order.
int Card::CompareTo(const Card* other) const
{
    if (other == this)
        return 0;
    if (!other)
        return 1;
    return rank < other->rank ? -1 : rank > other->rank ? 1 : 0;
}

void Deck::Describe(TypeInfo<Deck>& type)
{
    type.Field("cards", &Deck::cards);
}

void CardTable::Describe(TypeInfo<CardTable>& type)
{
    type.Field("cards", &CardTable::cards);
}

Ref<CardTable> CardTable::GetInstance()
{
    if (!instance)
        Fail("CardTable is not initialized");
    return instance;
}

void InteractableCard::Describe(TypeInfo<InteractableCard>& type)
{
    type.Field("backside", &InteractableCard::backside)
        .Field("selected", &InteractableCard::selected)
        .Property("IsSelected", &InteractableCard::IsSelected)
        .Property("IsFaceUp", &InteractableCard::IsFaceUp)
        .Method("SetSelected", [](InteractableCard& card) { card.SetSelected(); });
}

void InteractableCard::SetSelected()
{
    // A card that lies face down ignores the press, so holds can be marked only after the reveal.
    if (IsFaceUp())
        SetSelected(!IsSelected());
}

void InteractableCard::SetSelected(bool value)
{
    if (selected)
        selected->SetActive(value);
}

bool InteractableCard::IsSelected() const
{
    return selected && selected->IsActiveSelf();
}

void InteractableCard::SetBacksideActive(bool value)
{
    if (backside)
        backside->SetActive(value);
}

bool InteractableCard::IsFaceUp() const
{
    // A card without a backside object counts as face up.
    return !backside || !backside->IsActiveSelf();
}

void CardCombination::Describe(TypeInfo<CardCombination>& type)
{
    type.Field("combinationName", &CardCombination::combinationName);
}

namespace CardCombinationsContainer {
namespace {

using Hand = std::vector<Ref<Card>>;

int RankOf(const Hand& hand, size_t k)
{
    return hand[k]->GetRank();
}

// Both ends are included. In a sorted hand equal ranks lie side by side, so testing one span is
// enough to find a group.
bool SameRank(const Hand& hand, size_t first, size_t last)
{
    for (size_t k = first + 1; k <= last; ++k) {
        if (RankOf(hand, k) != RankOf(hand, first))
            return false;
    }
    return true;
}

bool IsFlush(const Hand& hand)
{
    return std::ranges::all_of(hand, [&](const Ref<Card>& card) { return card->GetSuits() == hand[0]->GetSuits(); });
}

/// Each card one rank above the one before: so A-2-3-4-5, with its ace high, is no run.
bool IsRun(const Hand& hand)
{
    // In 6, 7, 8, 9, 10 the card at k = 3 must be 6 + 3 = 9. A repeated rank breaks the run.
    for (size_t k = 1; k < hand.size(); ++k) {
        if (RankOf(hand, k) != RankOf(hand, 0) + static_cast<int>(k))
            return false;
    }
    return true;
}

} // namespace

// The hand must already be in ascending rank order, as ContinueGambling leaves it, because the
// tests look at fixed positions. They go from the strongest combination down and the first match
// wins: a straight flush would also pass as a flush, and four of a kind as three of a kind.
std::optional<VideopokerCombination> Evaluate(const Hand& c)
{
    if (c.size() != Videopoker::HandSize || std::ranges::any_of(c, [](const Ref<Card>& card) { return !card; }))
        return std::nullopt;
    using enum VideopokerCombination;
    if (RankOf(c, 0) == 10 && IsRun(c) && IsFlush(c))
        return RoyalFlush;
    if (IsRun(c) && IsFlush(c))
        return StraightFlush;
    if (SameRank(c, 0, 3) || SameRank(c, 1, 4))
        return FourOfAKind;
    // 7 7 9 9 9 matches the first half of the test, and 7 7 7 9 9 the second.
    if ((SameRank(c, 0, 1) && SameRank(c, 2, 4)) || (SameRank(c, 0, 2) && SameRank(c, 3, 4)))
        return FullHouse;
    if (IsFlush(c))
        return Flush;
    if (IsRun(c))
        return Straight;
    if (SameRank(c, 0, 2) || SameRank(c, 1, 3) || SameRank(c, 2, 4))
        return ThreeOfAKind;
    // The odd card may be last, in the middle or first: 5 5 9 9 K, 5 5 8 9 9 or 3 5 5 9 9.
    if ((SameRank(c, 0, 1) && (SameRank(c, 2, 3) || SameRank(c, 3, 4))) || (SameRank(c, 1, 2) && SameRank(c, 3, 4)))
        return TwoPairs;
    // Larger groups have returned by now, so at most one pair is left. A pair of tens is passed
    // over and the hand makes nothing.
    for (size_t k = 0; k + 1 < c.size(); ++k) {
        if (RankOf(c, k) == RankOf(c, k + 1) && RankOf(c, k) >= Card::Jack)
            return JacksOrBetter;
    }
    return std::nullopt;
}

} // namespace CardCombinationsContainer

void Videopoker::Describe(TypeInfo<Videopoker>& type)
{
    type.Field("deck", &Videopoker::deck);
}

void Videopoker::OnStart()
{
    cards = CardTable::GetInstance()->GetCards();
    CardsShuffle();
}

void Videopoker::CardsShuffle()
{
    randomCards.clear();
    if (!deck)
        return;
    // Each face gets a random key and sorting by the keys shuffles the deck; equal keys keep the
    // deck's order. The entries are pointers to faces, not copies, so the deck's list must stay in
    // place while a hand is in play.
    std::vector<std::pair<int, const CardFace*>> keyed;
    for (const CardFace& face : deck->GetCards())
        keyed.emplace_back(Random::Range(0, INT_MAX), &face);
    std::ranges::stable_sort(keyed, {}, &std::pair<int, const CardFace*>::first);
    for (const auto& [key, face] : keyed)
        randomCards.push_back(face);

    for (size_t k = 0; k < cards.size() && k < randomCards.size(); ++k) {
        if (!cards[k])
            continue;
        if (const Ref<InteractableCard> card = cards[k]->GetComponent<InteractableCard>()) {
            // A hold left from the last play would keep this card from being replaced at the next
            // draw.
            card->SetSelected(false);
            card->SetBacksideActive(true);
        }
        cards[k]->Show(*randomCards[k]);
    }
}

void Videopoker::StartGambling()
{
    CardsShuffle();
    // A reveal still waiting from an earlier call would report one result too many and move the
    // manager's step on too soon.
    reveal.Stop();
    reveal = StartRoutine(Reveal());
}

void Videopoker::ContinueGambling()
{
    // Place k takes entry HandSize + k, beyond the entries dealt first, so a discarded face does
    // not come back; the entries set aside for held cards go unused. The sort below has to follow
    // this loop, since the new ranks decide the order that Evaluate relies on.
    for (size_t k = 0; k < cards.size() && HandSize + k < randomCards.size(); ++k) {
        const Ref<InteractableCard> card = cards[k] ? cards[k]->GetComponent<InteractableCard>() : nullptr;
        if (!card || card->IsSelected())
            continue;
        card->SetBacksideActive(true);
        cards[k]->Show(*randomCards[HandSize + k]);
    }
    // The hand is put in rank order; the cards stay where they lie on the table.
    std::ranges::stable_sort(cards, [](const Ref<Card>& a, const Ref<Card>& b) { return a->CompareTo(b.Get()) < 0; });
    reveal.Stop();
    reveal = StartRoutine(Reveal());
}

Routine Videopoker::Reveal()
{
    // Real time, so that the cards turn while the game behind the machine is paused.
    co_await RealSeconds(RevealDelay);
    for (const Ref<Card>& card : cards) {
        if (const Ref<InteractableCard> table = card ? card->GetComponent<InteractableCard>() : nullptr)
            table->SetBacksideActive(false);
    }
    // Runs after the deal as well as after the draw; the listening manager decides whether the
    // hand counts.
    CheckResult();
}

void Videopoker::CheckResult()
{
    combination = CardCombination(cards);
    DefineCombination(combination);
}

void PokerPayRow::Describe(TypeInfo<PokerPayRow>& type)
{
    type.Field("cardCombination", &PokerPayRow::cardCombination).Field("prizes", &PokerPayRow::prizes);
}

void CardCombinationManager::Describe(TypeInfo<CardCombinationManager>& type)
{
    type.Field("winCombinations", &CardCombinationManager::winCombinations);
}

Ref<CardCombinationManager> CardCombinationManager::Instance()
{
    if (!instance)
        Fail("CardCombinationManager is not initialized");
    return instance;
}

bool CardCombinationManager::CheckCombination(CardCombination& hand)
{
    const std::optional<VideopokerCombination> made = CardCombinationsContainer::Evaluate(hand.GetCards());
    // The previous winning row stays set here, so the caller must rely on the false result and not
    // ask for a prize.
    if (!made)
        return false;
    hand.SetCombinationName(*made);
    return SetCurrentWinnerCombination(hand);
}

bool CardCombinationManager::SetCurrentWinnerCombination(const CardCombination& hand)
{
    bool found = false;
    // The search goes on past a match: each matching row is announced and the last one stays the
    // winner. A combination that has no row counts as a loss.
    for (size_t row = 0; row < winCombinations.size(); ++row) {
        if (winCombinations[row].cardCombination.GetCombinationName() != hand.GetCombinationName())
            continue;
        SetWinner(row);
        found = true;
    }
    return found;
}

void VideoPockerManager::Describe(TypeInfo<VideoPockerManager>& type)
{
    type.Property("step", &VideoPockerManager::step);
}

void VideoPockerManager::OnEnable()
{
    GambleManager::OnEnable();
    // Closing the screen between deal and draw destroys the machine, so the next opening has to
    // begin with a deal.
    step = 0;
}

void VideoPockerManager::MakeAMove()
{
    // The draw belongs to the play already paid for, so it goes round BeginPlay and takes no
    // second stake.
    if (currentGambleState == GambleState::Pause) {
        SetGambleState(GambleState::Gambling);
        if (GambleInst)
            GambleInst->ContinueGambling();
        return;
    }
    BeginPlay();
}

Ref<PayTable> VideoPockerManager::GetPayTable() const
{
    return CardCombinationManager::Instance();
}

void VideoPockerManager::OnGambleCombinationDefined(const ICombination& combination)
{
    if (step == 0) {
        // The deal is never paid: the hand waits for its holds.
        SetGambleState(GambleState::Pause);
        step = 1;
        return;
    }
    CardCombination hand;
    // A copy is needed because CheckCombination writes the combination's name into the hand, while
    // the reported one is const.
    if (const auto* dealt = dynamic_cast<const CardCombination*>(&combination))
        hand = *dealt;
    // CheckCombination runs first, as part of the argument, and sets the winning row from which
    // SetGambleState then works out the prize.
    SetGambleState(CardCombinationManager::Instance()->CheckCombination(hand) ? GambleState::Win : GambleState::Lose);
    step = 0;
}

} // namespace Game
