/*
 * Draws the gambling screens and connects the player to the games. Pay tables are built from
 * templates whenever their view is enabled and torn down when it is disabled. Highlighters, the
 * money text and the result panel listen to bet, winner, money and state events, so the games need
 * not know them. A game is entered either through a HUD button offered near a trigger or through a
 * snapping carousel, whose nearest panel decides which GambleManager gets the start and the moves.
 */
#include "minigames/ui/gamble_ui.h"

#include "core/localization/localization_manager.h"
#include "minigames/poker/video_poker.h"
#include "minigames/slots/slot_machine.h"
#include "navigation/locations/locations_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "shell/hud/ui_game.h"

namespace Game {

REGISTER_CLASS(PayTableView, Component);
REGISTER_CLASS(BetInterface, PayTableView);
REGISTER_CLASS(BetInterfaceVideoPoker, PayTableView);
REGISTER_CLASS(GambleHighlighter, Component);
REGISTER_CLASS(BetHighlighter, GambleHighlighter);
REGISTER_CLASS(CombinationHighlighter, GambleHighlighter);
REGISTER_CLASS(CurrentGambleMoney, Component);
REGISTER_CLASS(ViewGambleResult, Component);
REGISTER_CLASS(TextViewGambleResult, ViewGambleResult);
REGISTER_CLASS(UiGambleManager, Component);
REGISTER_CLASS(EnterGambleButton, Component);
REGISTER_CLASS(GambleScreen, Component);
REGISTER_CLASS(MiniGamesManager, Component);
REGISTER_CLASS(SnapScrolling, Component);

namespace {

constexpr std::string_view PlayerTag = "Player";

// Accepts an empty reference, which PayTableView::OnDisable passes when there is no winContainer.
void DestroyChildren(const Ref<Object>& container)
{
    if (!container)
        return;
    for (const Ref<Object>& child : container->Children())
        Destroy(child);
}

/// 3a² - 2a³ of a clamped to 0 … 1.
float SmoothStep(float a)
{
    // The clamp keeps the result usable as a blend weight: a large speed gives 1 and lands on the
    // target instead of overshooting. An input of 0.2 gives 0.12 - 0.016 = 0.104.
    a = std::clamp(a, 0.0f, 1.0f);
    return a * a * (3 - 2 * a);
}

void Paint(const Ref<Image>& image, Color color)
{
    if (image)
        image->color = color;
}

} // namespace

void PayTableView::Describe(TypeInfo<PayTableView>& type)
{
    type.Field("betContainer", &PayTableView::betContainer)
        .Field("winContainer", &PayTableView::winContainer)
        .Field("win", &PayTableView::win)
        .Field("prize", &PayTableView::prize)
        .Field("combination", &PayTableView::combination)
        .Field("betManager", &PayTableView::betManager)
        .Field("combinationManager", &PayTableView::combinationManager);
}

void PayTableView::OnEnable()
{
    // Built anew on each enable; OnDisable has to clear both containers, or the rows would pile up
    // with every opening.
    BuildRows();
    BuildBetHeader();
}

void PayTableView::OnDisable()
{
    DestroyChildren(winContainer ? Ref<Object>(winContainer->GetObject()) : Ref<Object>());
    DestroyChildren(betContainer);
}

void PayTableView::BuildRows()
{
    if (!winContainer || !win || !combinationManager)
        return;
    for (size_t row = 0; row < combinationManager->RowCount(); ++row) {
        const Ref<Object> copy = Instantiate(win, {.parent = winContainer->GetObject()});
        // This number is what the highlighter later compares with the winning row, so it must be
        // the row's place in the pay table.
        if (const Ref<CombinationHighlighter> highlight = copy->GetComponentInChildren<CombinationHighlighter>())
            highlight->SetIndex(static_cast<int>(row));
        // The subclass decides how a hand looks, as pictures or as a name. A template without this
        // child shows prizes alone.
        if (const Ref<Object> picture = copy->Find("CombinationContainer"))
            AddCombination(*picture, row);
        AddCells(*copy, combinationManager->RowAt(row).GetPrizes());
    }
}

void PayTableView::BuildBetHeader()
{
    if (!winContainer || !win || !betContainer || !betManager)
        return;
    const Ref<GridLayout> grid = winContainer->GetObject().GetComponent<GridLayout>();
    const float cell = grid ? grid->cellSize.x : 0;
    // Before its first layout the container knows only its authored size.
    const float width = winContainer->Size().x > 0 ? winContainer->Size().x : winContainer->OwnSize().x;
    // The bets are repeated above each column of the grid. A width of 900 with cells of 400 gives
    // 2 headers, as the fraction is cut off; without a grid there are none.
    const int columns = cell > 0 ? static_cast<int>(width / cell) : 0;
    for (int column = 0; column < columns; ++column) {
        const Ref<Object> header = Instantiate(win, {.parent = betContainer});
        if (const Ref<CombinationHighlighter> highlight = header->GetComponentInChildren<CombinationHighlighter>())
            Destroy(highlight); // a header is never a winning row
        // The same cells as in the rows, so the chosen bet lights up in the header together with
        // its prizes below.
        AddCells(*header, betManager->GetBets());
    }
}

void PayTableView::AddCells(Object& row, const std::vector<int>& values)
{
    const Ref<Object> cells = row.Find("PrizeContainer");
    if (!cells || !prize)
        return;
    // A value's place in the list becomes its bet index, so prizes have to stand in the same order
    // as the bet list.
    for (size_t bet = 0; bet < values.size(); ++bet) {
        const Ref<Object> cell = Instantiate(prize, {.parent = cells});
        if (const Ref<Text> label = cell->GetComponent<Text>())
            label->SetText(fmt::format("{}", values[bet]));
        if (const Ref<Object> highlight = cell->Find("Highlight")) {
            if (const Ref<BetHighlighter> lit = highlight->GetComponent<BetHighlighter>())
                lit->SetIndex(static_cast<int>(bet));
        }
    }
}

void BetInterface::AddCombination(Object& container, size_t row)
{
    const Ref<SlotCombinationManager> table = combinationManager.As<SlotCombinationManager>();
    if (!combination || !table)
        return;
    // The row is used unchecked. It comes from BuildRows, which counts the rows of this same
    // table.
    for (const Ref<Slot>& symbol : table->GetWinCombinations()[row].GetSlotCombination().GetSlots()) {
        const Ref<Object> picture = Instantiate(combination, {.parent = container});
        // The picture has already been made, so an empty symbol still takes up its place in the
        // row.
        if (!symbol)
            continue;
        if (const Ref<Image> image = picture->GetComponent<Image>())
            image->sprite = symbol->image;
        // The symbol's own rotation is carried over, so the picture is turned the way its object
        // is.
        picture->SetLocalRotation(symbol->GetObject().LocalRotation());
    }
}

namespace {

/// The name a player reads for a hand in the pay table, before translation.
std::string HandName(VideopokerCombination hand)
{
    switch (hand) {
    case VideopokerCombination::RoyalFlush:
        return "Royal flush";
    case VideopokerCombination::StraightFlush:
        return "Straight flush";
    case VideopokerCombination::FourOfAKind:
        return "Four of a kind";
    case VideopokerCombination::FullHouse:
        return "Full house";
    case VideopokerCombination::Flush:
        return "Flush";
    case VideopokerCombination::Straight:
        return "Straight";
    case VideopokerCombination::ThreeOfAKind:
        return "Three of a kind";
    case VideopokerCombination::TwoPairs:
        return "Two pairs";
    case VideopokerCombination::JacksOrBetter:
        return "Jacks or better";
    }
    // Reached only by a value outside the nine cases, as the switch has no default.
    return EnumName(hand);
}

} // namespace

void BetInterfaceVideoPoker::AddCombination(Object& container, size_t row)
{
    const Ref<CardCombinationManager> table = combinationManager.As<CardCombinationManager>();
    if (!combination || !table)
        return;
    // One text label stands for the whole hand, where the slot machine's view makes a picture for
    // each symbol.
    const Ref<Object> name = Instantiate(combination, {.parent = container});
    if (const Ref<Text> label = name->GetComponent<Text>())
        label->SetText(Translate(HandName(table->GetWinCombinations()[row].GetCardCombination().GetCombinationName())));
}

void GambleHighlighter::Describe(TypeInfo<GambleHighlighter>& type)
{
    type.Field("index", &GambleHighlighter::index)
        .Field("image", &GambleHighlighter::image)
        .Field("onColor", &GambleHighlighter::onColor)
        .Field("offColor", &GambleHighlighter::offColor);
}

// Changes the colour and leaves the object active, so a dark highlighter goes on hearing events.
void GambleHighlighter::Light(bool on) const
{
    Paint(image, on ? onColor : offColor);
}

void GambleHighlighter::OnDisable()
{
    // Without this, a highlighter enabled again would still show the light of an earlier play.
    Light(false);
}

void BetHighlighter::Describe(TypeInfo<BetHighlighter>&) {}

void BetHighlighter::OnEnable()
{
    ListenWhileEnabled(BetManager::OnBetChanged, &BetHighlighter::OnBetChanged);
}

void BetHighlighter::OnBetChanged(int changed, int /*bet*/)
{
    // Every highlighter hears each change and judges for itself. On a change to 2, those with
    // index 2 light up and the others go dark, so no one has to remember which was lit before.
    Light(changed == index);
}

void CombinationHighlighter::Describe(TypeInfo<CombinationHighlighter>&) {}

void CombinationHighlighter::OnEnable()
{
    ListenWhileEnabled(CombinationManager::OnCurrentWinnerCombinationChanged, &CombinationHighlighter::OnWinner);
    ListenWhileEnabled(GambleManager::OnGambleStateChanged, &CombinationHighlighter::OnStateChanged);
}

void CombinationHighlighter::OnWinner(int row)
{
    // Handles both sides of a change of winner: the new row lights up and the former one goes
    // dark.
    Light(row == index);
}

void CombinationHighlighter::OnStateChanged(GambleState state)
{
    switch (state) {
    case GambleState::Gambling:
    case GambleState::Pause:
    case GambleState::Lose:
        Light(false);
        break;
    // Nothing to do here: the light that OnWinner set must survive the win. The other states clear
    // it, so a losing play does not keep the last winner lit.
    case GambleState::Win:
        break;
    default:
        FailOnGambleState(state);
    }
}

void CurrentGambleMoney::Describe(TypeInfo<CurrentGambleMoney>& type)
{
    type.Field("text", &CurrentGambleMoney::text);
}

void CurrentGambleMoney::OnEnable()
{
    ListenWhileEnabled(GambleManager::OnGambleMoneyChanged, &CurrentGambleMoney::Show);
    // The event reports changes, so the present amount has to be fetched once to fill the text
    // until the first one.
    Show(Currency::GetValue());
}

void CurrentGambleMoney::Show(int money)
{
    if (text)
        text->SetText(fmt::format("{}", money));
}

void TextViewGambleResult::Describe(TypeInfo<TextViewGambleResult>& type)
{
    type.Field("text", &TextViewGambleResult::text)
        .Field("audioSource", &TextViewGambleResult::audioSource)
        .Field("winColor", &TextViewGambleResult::winColor)
        .Field("winText", &TextViewGambleResult::winText)
        .Field("winAudioClip", &TextViewGambleResult::winAudioClip)
        .Field("loseColor", &TextViewGambleResult::loseColor)
        .Field("loseText", &TextViewGambleResult::loseText)
        .Field("loseAudioClip", &TextViewGambleResult::loseAudioClip);
}

void TextViewGambleResult::ShowResult(GambleState state)
{
    // Text and sound are independent: a missing label does not silence the clip, and a missing
    // clip still lets the words appear.
    const auto show = [this](const std::string& words, Color color, const Ref<AudioClip>& clip) {
        if (text) {
            text->SetText(Translate(words));
            text->color = color;
        }
        if (audioSource && clip)
            audioSource->PlayOneShot(clip);
    };
    switch (state) {
    // The last words stay in the label; hiding them is left to UiGambleManager, which switches the
    // panel off in these states.
    case GambleState::Gambling:
    case GambleState::Pause:
        break;
    case GambleState::Win:
        show(winText, winColor, winAudioClip);
        break;
    case GambleState::Lose:
        show(loseText, loseColor, loseAudioClip);
        break;
    default:
        FailOnGambleState(state);
    }
}

void UiGambleManager::Describe(TypeInfo<UiGambleManager>& type)
{
    type.Field("viewGambleResult", &UiGambleManager::viewGambleResult)
        .Field("viewGambleBG", &UiGambleManager::viewGambleBG);
}

void UiGambleManager::OnEnable()
{
    ListenWhileEnabled(GambleManager::OnGambleStateChanged, &UiGambleManager::OnStateChanged);
}

void UiGambleManager::OnDisable()
{
    // Keeps an old result from still standing there when the screen is opened again.
    if (viewGambleBG)
        viewGambleBG->SetActive(false);
}

void UiGambleManager::OnStateChanged(GambleState state)
{
    switch (state) {
    case GambleState::Gambling:
    case GambleState::Pause:
        if (viewGambleBG)
            viewGambleBG->SetActive(false);
        break;
    case GambleState::Win:
    case GambleState::Lose:
        // The panel is switched on before the result goes into it. The two links are separate, and
        // either may be empty.
        if (viewGambleBG)
            viewGambleBG->SetActive(true);
        if (viewGambleResult)
            viewGambleResult->ShowResult(state);
        break;
    default:
        FailOnGambleState(state);
    }
}

void EnterGambleButton::Describe(TypeInfo<EnterGambleButton>& type)
{
    type.Field("UIbutton", &EnterGambleButton::UIbutton)
        .Field("gamble", &EnterGambleButton::gamble)
        .Field("image", &EnterGambleButton::image)
        .Field("button", &EnterGambleButton::button)
        .Field("sprite", &EnterGambleButton::sprite);
}

void EnterGambleButton::OnStart()
{
    // The club is a scene of its own, loaded over the city's, so it finds the city's HUD button and game here.
    if (const Ref<Locations::LocationsManager> locations = Locations::LocationsManager::Instance()) {
        // With a LocationsManager present, its button replaces the linked one; otherwise the links
        // set in the scene stand.
        UIbutton = locations->MiniGameButton();
        if (const Ref<Object> game = locations->GetGamble())
            gamble = game->GetComponent<GambleManager>();
    }
    if (UIbutton) {
        // Filled in only when nothing is linked, so a choice made in the scene wins over the
        // search.
        if (!button)
            button = UIbutton->GetComponentInChildren<Button>();
        if (!image)
            image = UIbutton->GetComponentInChildren<Image>();
    }
}

void EnterGambleButton::OnDisable()
{
    // The object may be disabled while the player stands in the trigger; the button and its click
    // listener must not outlive it.
    Offer(false);
}

void EnterGambleButton::OnTriggerEnter(Collider& other)
{
    // The root is checked as well, since the collider may sit on an untagged child of the player.
    if (other.GetObject().HasTag(PlayerTag) || other.GetObject().Root().HasTag(PlayerTag))
        Offer(true);
}

void EnterGambleButton::OnTriggerExit(Collider& other)
{
    if (other.GetObject().HasTag(PlayerTag) || other.GetObject().Root().HasTag(PlayerTag))
        Offer(false);
}

void EnterGambleButton::Offer(bool shown)
{
    // A player with two colliders enters twice. Without this check the click listener would be
    // added twice and one press would start the game twice.
    if (shown == offered)
        return;
    offered = shown;
    // The listener is attached just while the offer stands, so presses at other times do not open
    // this game.
    if (button) {
        if (shown)
            button->click.Add(this, &EnterGambleButton::OpenGame);
        else
            button->click.Remove(this, &EnterGambleButton::OpenGame);
    }
    if (UIbutton)
        UIbutton->SetActive(shown);
}

void EnterGambleButton::OpenGame()
{
    if (gamble)
        gamble->StartMiniGame();
}

void GambleScreen::Describe(TypeInfo<GambleScreen>& type)
{
    type.Field("gameCamera", &GambleScreen::gameCamera).Field("hud", &GambleScreen::hud);
}

// Takes over the view and pauses the game behind it; OnDisable undoes each of the three steps.
// This pause is the reason the slot reels run on real time.
void GambleScreen::OnEnable()
{
    if (gameCamera)
        gameCamera->SetActive(true);
    if (hud)
        hud->SetActive(false);
    if (const Ref<UIGame> game = UIGame::Instance())
        game->Pause();
}

void GambleScreen::OnDisable()
{
    if (gameCamera)
        gameCamera->SetActive(false);
    if (hud)
        hud->SetActive(true);
    if (const Ref<UIGame> game = UIGame::Instance())
        game->Resume();
}

void MiniGamesManager::Describe(TypeInfo<MiniGamesManager>& type)
{
    type.Field("scrollView", &MiniGamesManager::scrollView)
        .Field("miniGamesMenu", &MiniGamesManager::miniGamesMenu)
        .Field("gambleManager", &MiniGamesManager::gambleManager)
        .Field("miniGameButtons", &MiniGamesManager::miniGameButtons)
        .Field("gameCamera", &MiniGamesManager::gameCamera)
        .Property("selectedPanId", &MiniGamesManager::selectedPanId)
        .Method("SetScrollViewScale", &MiniGamesManager::SetScrollViewScale)
        .Method("StartMiniGame", &MiniGamesManager::StartMiniGame)
        .Method("MakeAMove", &MiniGamesManager::MakeAMove);
}

void MiniGamesManager::OnEnable()
{
    if (!miniGamesMenu)
        return;
    // The panels and their count have to be set before Init, which sizes its lists by the count
    // and lays out the panels.
    miniGamesMenu->SetInstPans(miniGameButtons);
    miniGamesMenu->SetPanCount(static_cast<int>(miniGameButtons.size()));
    miniGamesMenu->Init();
}

void MiniGamesManager::OnDisable()
{
    // The list may have been scaled away for a game; it is restored here so that the menu is
    // visible on the next opening.
    SetScrollViewScale(true);
    if (miniGamesMenu)
        miniGamesMenu->DeInit();
}

void MiniGamesManager::OnFrame()
{
    // Copied every frame, so StartMiniGame and MakeAMove act on the panel that was nearest at the
    // last copy.
    if (miniGamesMenu)
        selectedPanId = miniGamesMenu->GetSelectedPanId();
}

void MiniGamesManager::SetScrollViewScale(bool reset)
{
    // Scaling to 0 hides the list while its object stays active, so its scroll position is not
    // lost.
    if (scrollView)
        scrollView->GetObject().SetLocalScale(Vector3{reset ? 1.0f : 0.0f});
}

Ref<GambleManager> MiniGamesManager::Selected() const
{
    // A negative id turns into a huge number in the cast, so the one comparison below rejects both
    // ends of the range.
    const auto index = static_cast<size_t>(selectedPanId);
    return index < gambleManager.size() ? gambleManager[index] : nullptr;
}

void MiniGamesManager::StartMiniGame()
{
    const Ref<GambleManager> game = Selected();
    if (!game)
        return;
    game->StartMiniGame();
    // The shared camera is moved after the game has started; without a camera the game starts all
    // the same.
    if (gameCamera) {
        gameCamera->SetPosition(CameraPosition);
        gameCamera->SetRotation(LookRotation(Axis::forward));
    }
}

void MiniGamesManager::MakeAMove()
{
    if (const Ref<GambleManager> game = Selected())
        game->MakeAMove();
}

void SnapScrolling::Describe(TypeInfo<SnapScrolling>& type)
{
    type.Field("panOffset", &SnapScrolling::panOffset)
        .Field("snapSpeed", &SnapScrolling::snapSpeed)
        .Field("scaleOffset", &SnapScrolling::scaleOffset)
        .Field("scaleSpeed", &SnapScrolling::scaleSpeed)
        .Field("panTemplate", &SnapScrolling::panTemplate)
        .Field("scrollRect", &SnapScrolling::scrollRect)
        .Property("selectedPanId", &SnapScrolling::selectedPanId)
        .Method("Scrolling", &SnapScrolling::Scrolling);
}

void SnapScrolling::Init()
{
    contentRect = GetObject().GetComponent<Widget>();
    // The first panel's rest position stays at zero; the loop below fills in those of the
    // following panels.
    pansPos.assign(static_cast<size_t>(panCount), Vector2{});
    pansScale.assign(static_cast<size_t>(panCount), Vector2{1});
    const float width = panTemplate ? panTemplate->OwnSize().x : 0;
    // Each panel is placed from the one before it, so the order matters. With a width of 300, an
    // offset of 50 and the first panel at 0, the next two land at 350 and 700.
    for (size_t pan = 1; pan < instPans.size() && pan < pansPos.size(); ++pan) {
        const Ref<Object>& previous = instPans[pan - 1];
        const Ref<Object>& current = instPans[pan];
        if (!previous || !current)
            continue;
        const Ref<Widget> placed = current->GetComponent<Widget>();
        const Vector2 before =
            previous->GetComponent<Widget>() ? previous->GetComponent<Widget>()->AnchoredPosition() : Vector2{};
        const Vector2 at{before.x + width + static_cast<float>(panOffset), placed ? placed->AnchoredPosition().y : 0};
        if (placed)
            placed->SetAnchoredPosition(at);
        // Negated because the content moves against the panels: to bring the one at 350 to the
        // middle, the content has to go to -350.
        pansPos[pan] = -at;
    }
    // Set last, as OnFrame reads the lists once this is true.
    isInited = true;
}

void SnapScrolling::Scrolling(bool scroll)
{
    isScrolling = scroll;
    // OnFrame takes inertia away when the list settles; a new drag needs it back, or letting go
    // would stop the list dead.
    if (scroll && scrollRect)
        scrollRect->inertia = true;
}

void SnapScrolling::OnFrame()
{
    if (!isInited || !contentRect || pansPos.empty())
        return;
    const float contentX = contentRect->AnchoredPosition().x;
    // The rest positions run from 0 down to the most negative, so these two tests mean at or past
    // either end. Inertia is cut there to keep the list from coasting away from its panels.
    if (scrollRect && !isScrolling && (contentX >= pansPos.front().x || contentX <= pansPos.back().x))
        scrollRect->inertia = false;
    // Has to run before the snap below, which heads for the selectedPanId chosen here.
    ScalePanels(contentX);

    const float speed = scrollRect ? std::abs(scrollRect->velocity.x) : 0;
    // Once a released list is slower than FreeScrollSpeed, its inertia is cut so that it does not
    // pull against the snap.
    if (speed < FreeScrollSpeed && !isScrolling && scrollRect)
        scrollRect->inertia = false;
    // While dragged or still fast, the list moves freely; the panels have been scaled and the
    // nearest one chosen all the same.
    if (speed > FreeScrollSpeed || isScrolling)
        return;
    // Eased by the fixed step rather than the frame's length, so that the speed per frame is the same everywhere.
    const float weight = SmoothStep(snapSpeed * Time::step);
    // Covers a share of the remaining way each frame, so the list slows as it arrives. With a
    // weight of 0.104, a gap of 100 shrinks to 89.6, then to about 80.3.
    const float x = Lerp(contentX, pansPos[static_cast<size_t>(selectedPanId)].x, weight);
    contentRect->SetAnchoredPosition({x, contentVector.y});
}

void SnapScrolling::ScalePanels(float contentX)
{
    // Starts at infinity so that the first panel is always taken; the strict comparison then keeps
    // the earlier of two equally near panels.
    float nearest = infinity;
    for (size_t pan = 0; pan < pansPos.size(); ++pan) {
        const float distance = std::abs(contentX - pansPos[pan].x);
        if (distance < nearest) {
            nearest = distance;
            selectedPanId = static_cast<int>(pan);
        }
        // From 0.8 far away to 1.3 in the middle; a panel exactly there takes the largest.
        const float target =
            std::min(std::max(scaleOffset * static_cast<float>(panOffset) / distance, 0.5f), 1.0f) + 0.3f;
        // If scaleOffset times panOffset is 50, a distance of 62.5 gives 0.8 + 0.3 = 1.1. At 50 or
        // nearer the target is 1.3, at 100 or farther 0.8.
        const float weight = SmoothStep(scaleSpeed * Time::step);
        // The eased size is kept here from frame to frame, so a panel grows and shrinks gradually
        // as its target moves.
        pansScale[pan] = Vector2{target * weight} + pansScale[pan] * (1 - weight);
        // The lists are sized by the count that was set, which may exceed the panels at hand, so
        // the index is checked again.
        if (pan < instPans.size() && instPans[pan])
            instPans[pan]->SetLocalScale({pansScale[pan].x, pansScale[pan].y, 0});
    }
}

} // namespace Game
