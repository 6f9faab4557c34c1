/*
 * Lays out short texts and checks the tags, line breaks, shrinking and fonts behind them. LayOut()
 * sets a text in the theme's font at size 20, in unlimited room unless a test gives a smaller one.
 * Broken fonts and unknown icons have to produce an error that names them.
 */
#include "platform/data/content_files.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/text/typeface.h"
#include "tests/support/scene_test.h"

using namespace Platform;

namespace {

class TextTest : public SceneTest {
protected:
    static TextLayout LayOut(std::string text, Vector2 room = Vector2(infinity))
    {
        return LayOutText({std::move(text), Theme::Get().font, {.size = 20}, room});
    }
};

} // namespace

TEST_F(TextTest, TagsAreReadInEitherCaseAndAnythingElseIsText)
{
    // An icon leaves no text behind, and a closing tag with nothing to close is dropped. An
    // unknown tag and a lone bracket stay as written.
    EXPECT_EQ(WithoutTags("a <COLOR=ORANGE>b</Color><icon=star> <b>1 < 2</b> <x> </color><"), "a b 1 < 2 <x> <");

    const TextLayout layout = LayOut("a<COLOR=RED>b<color=#00ff00>c</color>d</color>e");
    std::vector<std::optional<Color>> colors;
    for (const PlacedGlyph& glyph : layout.glyphs)
        colors.push_back(glyph.color);
    // Colours nest: "d" returns to red once the inner tag closes, and "a" and "e" have no colour
    // of their own.
    EXPECT_EQ(colors, (std::vector<std::optional<Color>>{{}, Color::red, Color::green, Color::red, {}}));
}

TEST_F(TextTest, TextWrapsAtSpacesAndShrinksRatherThanSpill)
{
    const float word = LayOut("настройки").size.x;
    // A single word cannot be split, so it shrinks in 0.8 of its width. Two words wrap in 1.6
    // widths, but with a height of 25 they shrink onto one line instead. "\r\n" counts as one
    // break, so the fifth text has three lines.
    const struct {
        const char* text;
        Vector2 room;
        int lines;
        bool shrinks;
    } cases[] = {
        {"настройки", {word, 10}, 1, false},
        {"настройки", {word * 0.8f, 100}, 1, true},
        {"настройки настройки", {word * 1.6f, 100}, 2, false},
        {"настройки настройки", {word * 1.6f, 25}, 1, true},
        {"a\r\n\nb", {100, 100}, 3, false},
        {"", {100, 100}, 0, false},
    };
    for (const auto& [text, room, lines, shrinks] : cases) {
        const TextLayout layout = LayOut(text, room);
        EXPECT_EQ(layout.lineCount, lines) << text;
        EXPECT_EQ(layout.fontSize < 20, shrinks) << text;
        EXPECT_LE(layout.size.x, room.x + 0.1f) << text;
    }
    EXPECT_EQ(LayOut("abc", {0, 0}).glyphs.size(), 3u);
}

TEST_F(TextTest, ABrokenFontOrAnUnknownIconIsNamed)
{
    // The length is given because the data holds zero bytes, and the string would otherwise end at
    // the first one.
    Mount("fonts/cut.ttf", std::string("\0\1\0\0 cut short", 14));
    Mount("fonts/cut.json", R"({"type": "Font", "regular": "fonts/cut.ttf"})");
    try {
        Assets::Load<Font>("fonts/cut");
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_NE(std::string_view(error.what()).find("fonts/cut.ttf"), std::string_view::npos);
    }

    // A real font cut short anywhere is refused by name, or draws what is left of it.
    const std::string whole = ContentFiles::Read("fonts/regular.ttf");
    // Starts with an empty file and cuts at steps of a 23rd of the font. Each cut gets its own
    // path, so the error can be matched to it.
    for (size_t length = 0; length < whole.size(); length += whole.size() / 23) {
        const std::string path = fmt::format("fonts/cut{}.ttf", length);
        Mount(path, whole.substr(0, length));
        try {
            Typeface face(path);
            for (const char32_t letter : U"Ж я A g 1")
                face.Letter(letter).rasterise(40);
        } catch (const Error& error) {
            EXPECT_NE(std::string_view(error.what()).find(path), std::string_view::npos) << error.what();
        }
    }

    // The unknown icon still takes up one glyph.
    EXPECT_EQ(LayOut("<icon=no-such-icon>").glyphs.size(), 1u);
    EXPECT_TRUE(TakeError("no-such-icon"));
}
