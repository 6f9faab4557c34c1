// The screens around the gambling games: the pay tables with the chosen stake's column and the winning row lit, the
// game's money, the win and lose banner, the button that offers a place's game, and the chooser of games. Each part
// follows the games' shared notifications only while it is enabled.
#pragma once

#include "minigames/gambles/gamble.h"
#include "platform/physics/contact.h"

namespace Platform {
class AudioClip;
class AudioSource;
class Button;
class Image;
class ScrollView;
class Sprite;
class Text;
class Widget;
} // namespace Platform

namespace Game {

class PayTable;

/// What the two pay tables share: the rows and the header of stakes, built when shown and torn down when hidden.
class PayTableView : public Component {
public:
    static void Describe(TypeInfo<PayTableView>& type);

    Ref<Object> betContainer;
    Ref<Widget> winContainer; ///< carries a grid layout
    Ref<Object> win;         ///< a row, with "PrizeContainer" and "CombinationContainer" and a `CombinationHighlighter`
    Ref<Object> prize;       ///< a prize cell's text, with a "Highlight" that carries a `BetHighlighter`
    Ref<Object> combination; ///< a symbol's picture, or a hand's name
    Ref<BetManager> betManager;
    Ref<PayTable> combinationManager; ///< the game's own pay table

protected:
    /// Under a new row's "CombinationContainer", the picture of pay row `row`.
    virtual void AddCombination(Object& container, size_t row) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void BuildRows();
    void BuildBetHeader();
    /// A row's cells, one per stake, with their highlights.
    void AddCells(Object& row, const std::vector<int>& values);
};

/// The slot machine's pay table: each row as the pictures of its symbols.
class BetInterface : public PayTableView {
private:
    void AddCombination(Object& container, size_t row) override;
};

/// The poker pay table: each row as the name of its hand.
class BetInterfaceVideoPoker : public PayTableView {
private:
    void AddCombination(Object& container, size_t row) override;
};

/// A cell of the pay table that lights while what it stands for is chosen; dark once switched off.
class GambleHighlighter : public Component {
public:
    static void Describe(TypeInfo<GambleHighlighter>& type);

    void SetIndex(int value) { index = value; }

    int index = 0;
    Ref<Image> image;
    Color onColor = Color::white;
    Color offColor{1, 1, 1, 0};

protected:
    void Light(bool on) const;

private:
    void OnDisable() override;
};

/// Lights the cells of the chosen stake's column.
class BetHighlighter : public GambleHighlighter {
public:
    static void Describe(TypeInfo<BetHighlighter>& type);

private:
    void OnEnable() override;
    void OnBetChanged(int changed, int bet);
};

/// Lights the winning pay row until the next play begins.
class CombinationHighlighter : public GambleHighlighter {
public:
    static void Describe(TypeInfo<CombinationHighlighter>& type);

private:
    void OnEnable() override;
    void OnWinner(int row);
    void OnStateChanged(GambleState state);
};

/// The money the player has to play with.
class CurrentGambleMoney : public Component {
public:
    static void Describe(TypeInfo<CurrentGambleMoney>& type);

    Ref<Text> text;

private:
    void OnEnable() override;
    void Show(int money);
};

class ViewGambleResult : public Component {
public:
    virtual void ShowResult(GambleState state) = 0;
};

/// The result's words, colour and sound.
class TextViewGambleResult : public ViewGambleResult {
public:
    static void Describe(TypeInfo<TextViewGambleResult>& type);

    void ShowResult(GambleState state) override;

    Ref<Text> text;
    Ref<AudioSource> audioSource;
    Color winColor = Color::white;
    std::string winText;
    Ref<AudioClip> winAudioClip;
    Color loseColor = Color::white;
    std::string loseText;
    Ref<AudioClip> loseAudioClip;
};

/// Shows the result's banner once a play has ended, and hides it while one is under way.
class UiGambleManager : public Component {
public:
    static void Describe(TypeInfo<UiGambleManager>& type);

    Ref<ViewGambleResult> viewGambleResult;
    Ref<Object> viewGambleBG;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStateChanged(GambleState state);
};

/// A trigger at a machine: while the hero stands in it, the HUD's mini-game button shows and opens the place's game.
class EnterGambleButton : public Component, public TriggerListener {
public:
    static void Describe(TypeInfo<EnterGambleButton>& type);

    Ref<Object> UIbutton;
    Ref<GambleManager> gamble;
    Ref<Image> image;
    Ref<Button> button;
    Ref<Sprite> sprite; ///< authored for the button; nothing reads it

private:
    void OnStart() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OpenGame();
    void Offer(bool shown);

    bool offered = false;
};

/// A game's screen: while it is shown the city stands paused, its HUD is put away and the games' own camera films the
/// machine.
class GambleScreen : public Component {
public:
    static void Describe(TypeInfo<GambleScreen>& type);

    Ref<Object> gameCamera;
    Ref<Object> hud;

private:
    void OnEnable() override;
    void OnDisable() override;
};

class SnapScrolling;

/// The chooser of games: a row of panels that snaps onto one, and a play button for the one in the middle.
class MiniGamesManager : public Component {
public:
    static void Describe(TypeInfo<MiniGamesManager>& type);

    static constexpr Vector3 CameraPosition{0, 300, 0};

    void SetScrollViewScale(bool reset);
    void StartMiniGame();
    void MakeAMove();

    Ref<Widget> scrollView;
    Ref<SnapScrolling> miniGamesMenu;
    std::vector<Ref<GambleManager>> gambleManager; ///< one per panel
    std::vector<Ref<Object>> miniGameButtons;      ///< the panels, in the same order
    Ref<Object> gameCamera;                        ///< placed at the machine when the chooser opens a game
    int selectedPanId = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    Ref<GambleManager> Selected() const;
};

/// A row of panels under a scroll view that eases onto the nearest one and draws it largest.
class SnapScrolling : public Component {
public:
    static void Describe(TypeInfo<SnapScrolling>& type);

    static constexpr float FreeScrollSpeed = 400; ///< units a second above which a fling is left alone

    virtual void Init();
    virtual void DeInit() { isInited = false; }
    void Scrolling(bool scroll);
    void SetPanCount(int count) { panCount = count; }
    const std::vector<Ref<Object>>& GetInstPans() const { return instPans; }
    void SetInstPans(std::vector<Ref<Object>> pans) { instPans = std::move(pans); }
    int GetSelectedPanId() const { return selectedPanId; }

    int panCount = 0;
    int panOffset = 40; ///< units between panels
    float snapSpeed = 10;
    float scaleOffset = 1;
    float scaleSpeed = 10;
    Ref<Widget> panTemplate; ///< its width sets the spacing
    Ref<ScrollView> scrollRect;

private:
    void OnFrame() override;
    void ScalePanels(float contentX);

    std::vector<Ref<Object>> instPans;
    std::vector<Vector2> pansPos;
    std::vector<Vector2> pansScale;
    Ref<Widget> contentRect;
    Vector2 contentVector;
    int selectedPanId = 0;
    bool isScrolling = false;
    bool isInited = false;
};

} // namespace Game
