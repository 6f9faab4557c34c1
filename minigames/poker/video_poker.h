// Five-card draw video poker: a deal from a shuffled deck, a hold step, a draw from the same deck, and a pay table of
// the nine hands from a royal flush down to a pair of jacks or better. The ace ranks only high.
#pragma once

#include "minigames/gambles/pay_table.h"

namespace Platform {
class Image;
class Sprite;
} // namespace Platform

namespace Game {

enum class Suits { Hearts = 0, Diamonds = 1, Clubs = 2, Spades = 3 };

/// A card's face as the deck lists it.
struct CardFace {
    static void Describe(TypeInfo<CardFace>& type);

    Suits suit = Suits::Hearts;
    int rank = 2; ///< 11 is the jack, 12 the queen, 13 the king and 14 the ace
    Ref<Sprite> image;
};

/// A card on the table, showing a face.
class Card : public Component {
public:
    static void Describe(TypeInfo<Card>& type);

    static constexpr int Jack = 11;
    static constexpr int Ace = 14;

    void SetSuit(Suits value) { suit = value; }
    void SetRank(int value) { rank = value; }
    Suits GetSuits() const { return suit; }
    int GetRank() const { return rank; }
    /// Takes the rank, suit and picture of `face`.
    void Show(const CardFace& face);
    /// 0 for the same card, 1 for none, else the order of the ranks.
    virtual int CompareTo(const Card* other) const;

    Suits suit = Suits::Hearts;
    int rank = 2;
    Ref<Image> face; ///< where the face's picture is drawn
};

/// The faces of a deck, each with its rank, suit and picture; at least ten, for a deal and a full draw.
class Deck : public Asset {
public:
    static void Describe(TypeInfo<Deck>& type);

    const std::vector<CardFace>& GetCards() const { return cards; }

    std::vector<CardFace> cards;
};

/// The five cards on the table.
class CardTable : public Component {
public:
    static void Describe(TypeInfo<CardTable>& type);
    static Ref<CardTable> GetInstance();

    const std::vector<Ref<Card>>& GetCards() const { return cards; }

    std::vector<Ref<Card>> cards;

private:
    void OnCreate() override { instance = this; }

    static inline Ref<CardTable> instance;
};

/// A table card's back and hold marker; a tap holds a face-up card or lets it go.
class InteractableCard : public Component {
public:
    static void Describe(TypeInfo<InteractableCard>& type);

    void SetSelected();
    void SetSelected(bool value);
    bool IsSelected() const;
    void SetBacksideActive(bool value);
    bool IsFaceUp() const;

    Ref<Object> backside; ///< shown while the card lies face down
    Ref<Object> selected; ///< shown while the card is held
};

enum class VideopokerCombination {
    RoyalFlush = 0,
    StraightFlush = 1,
    FourOfAKind = 2,
    FullHouse = 3,
    Flush = 4,
    Straight = 5,
    ThreeOfAKind = 6,
    TwoPairs = 7,
    JacksOrBetter = 8,
};

/// A hand, and the name of what it makes.
class CardCombination : public ICombination {
public:
    static void Describe(TypeInfo<CardCombination>& type);

    CardCombination() = default;
    explicit CardCombination(std::vector<Ref<Card>> hand) : cards(std::move(hand)) {}

    VideopokerCombination GetCombinationName() const { return combinationName; }
    void SetCombinationName(VideopokerCombination name) { combinationName = name; }
    const std::vector<Ref<Card>>& GetCards() const { return cards; }

    VideopokerCombination combinationName = VideopokerCombination::RoyalFlush;
    std::vector<Ref<Card>> cards;
};

/// The nine hand tests, on five cards in rank order, best first.
namespace CardCombinationsContainer {
/// The best hand the cards make, or none.
std::optional<VideopokerCombination> Evaluate(const std::vector<Ref<Card>>& sorted);
} // namespace CardCombinationsContainer

class Videopoker : public Gamble {
public:
    static void Describe(TypeInfo<Videopoker>& type);

    static constexpr int HandSize = 5;

    void StartGambling() override;
    /// Replaces every card not held from the same shuffled deck, sorts the hand by rank and turns it up.
    void ContinueGambling() override;
    void CheckResult();
    const CardCombination& Combination() const { return combination; }

    Ref<Deck> deck;

private:
    void OnStart() override;
    void CardsShuffle();
    Routine Reveal();

    std::vector<Ref<Card>> cards; ///< the table's cards, in rank order after a draw
    std::vector<const CardFace*> randomCards;
    CardCombination combination;
    RoutineHandle reveal;
};

/// One pay row of video poker: the hand that wins and a prize for each stake of the bet list.
struct PokerPayRow : PayRow {
    static void Describe(TypeInfo<PokerPayRow>& type);

    const CardCombination& GetCardCombination() const { return cardCombination; }

    CardCombination cardCombination; ///< only its name counts
};

/// The poker pay table.
class CardCombinationManager : public PayTableOf<PokerPayRow> {
public:
    using WinCombination = PokerPayRow;

    static void Describe(TypeInfo<CardCombinationManager>& type);
    static Ref<CardCombinationManager> Instance();

    /// Names the hand and makes its pay row the winner; false when it makes nothing the table pays.
    bool CheckCombination(CardCombination& hand);
    /// Every row of the hand's name becomes the winner in turn, so the last one stays. True when there was one.
    bool SetCurrentWinnerCombination(const CardCombination& hand);

private:
    void OnCreate() override { instance = this; }

    static inline Ref<CardCombinationManager> instance;
};

class VideoPockerManager : public GambleManager {
public:
    static void Describe(TypeInfo<VideoPockerManager>& type);

    /// A new play, or the draw while the hand waits for its holds.
    void MakeAMove() override;

private:
    void OnEnable() override;
    void OnGambleCombinationDefined(const ICombination& combination) override;
    Ref<PayTable> GetPayTable() const override;

    int step = 0; ///< 0 before the deal's result, 1 before the draw's
};

} // namespace Game
