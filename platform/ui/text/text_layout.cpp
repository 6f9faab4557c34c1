/*
 * Turns marked-up text into placed glyphs that fit a given room. Markup splits the text into runs,
 * Spell turns these into letters, Break divides the letters into lines, Fits judges them and Place
 * sets the positions. Widths are in ems until then, so the letters are spelt once and only the
 * breaking is repeated for each smaller size. Lines are spans into the letters, which must
 * therefore outlive the paragraph.
 */
#include "platform/ui/text/text_layout.h"

#include "platform/base/text.h"
#include "platform/ui/text/typeface.h"

namespace Platform {
namespace {

constexpr float smallestShare = 0.5f; ///< of its size that a text shrinks to
constexpr float shrinkStep = 0.94f;
constexpr float tolerance = 0.05f;     ///< units by which a text may exceed its room
constexpr float capitalHeight = 0.71f; ///< ems; capitals are centred in their line
constexpr float iconScale = 1.15f;

/// A stretch of text, or an icon, between tags.
struct Run {
    std::string text;
    bool isIcon = false;
    bool bold = false;
    std::optional<Color> color;
};

/// The web's colours, such as "orange", and the theme's. An unknown one leaves the label's own.
std::optional<Color> ColorNamed(const std::string& name)
{
    try {
        return FromValue<Color>(name);
    } catch (const Error&) {
        return Color::Parse(name);
    }
}

/// Splits a text at its tags. What only looks like a tag stays text.
class Markup {
public:
    explicit Markup(std::string_view text)
    {
        while (!text.empty()) {
            const size_t close = text.starts_with('<') ? text.find('>') : text.npos;
            // The whole tag is lower-cased, its argument too, so an icon's name reaches the icon
            // set in lower case.
            if (close != text.npos && Obey(ToLower(text.substr(1, close - 1)))) {
                text.remove_prefix(close + 1);
                continue;
            }
            // Searching from 1 takes at least one character, even a '<' that starts no tag: "1 <
            // 2" becomes the runs "1 " and "< 2".
            const std::string_view plain = text.substr(0, text.find('<', 1));
            Add(std::string(plain), false);
            text.remove_prefix(plain.size());
        }
    }

    std::vector<Run> runs;

private:
    bool Obey(const std::string& tag)
    {
        const std::string argument = tag.substr(tag.find('=') + 1);
        // An unknown colour is pushed as well, so that its closing tag does not end the one around
        // it. Surplus closing tags leave the first entry, which Add relies on. Bold is no stack:
        // one closing tag ends it.
        if (tag.starts_with("color="))
            colors.push_back(ColorNamed(argument));
        else if (tag == "/color")
            colors.resize(std::max<size_t>(colors.size() - 1, 1));
        else if (tag == "b" || tag == "/b")
            bold = tag == "b";
        else if (tag.starts_with("icon="))
            Add(argument, true);
        else
            return false;
        return true;
    }

    void Add(std::string text, bool isIcon) { runs.push_back({std::move(text), isIcon, bold, colors.back()}); }

    std::vector<std::optional<Color>> colors{std::nullopt};
    bool bold = false;
};

struct Letter {
    char32_t code = 0; ///< 0 for an icon
    Glyph* glyph = nullptr;
    float advance = 0; ///< ems
    std::optional<Color> color;
};

struct Line {
    std::span<const Letter> letters;
    float width = 0; ///< ems
};

struct Paragraph {
    std::vector<Line> lines;
    float width = 0;
    bool splitsWord = false;
};

std::vector<Letter> Spell(const TextRequest& request)
{
    const TextStyle& style = request.style;
    std::vector<Letter> letters;
    for (const Run& run : Markup(request.text).runs) {
        if (run.isIcon) {
            letters.push_back({0, &Theme::Get().icons->Find(run.text), iconScale, run.color});
            continue;
        }
        // Display ranks above Bold, so bold text in a display style keeps its weight.
        Typeface& face = request.font->Face(run.bold ? std::max(style.weight, Weight::Bold) : style.weight);
        for (const char32_t code : DecodeUtf8(style.capitals ? ToUpper(run.text) : run.text)) {
            if (code == '\r')
                continue;
            const char32_t shown = code == '\t' ? ' ' : code;
            Glyph& glyph = face.Letter(shown);
            letters.push_back({shown, &glyph, glyph.advance + style.tracking, run.color});
        }
    }
    return letters;
}

/// The next line, taken off the front of `rest` together with the space or line break that ends it.
Line TakeLine(std::span<const Letter>& rest, float room, bool& splitsWord)
{
    const auto take = [&](Line line, size_t separators) {
        rest = rest.subspan(line.letters.size() + separators);
        return line;
    };
    std::optional<Line> upToSpace;
    float width = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        // The line without letter i, so a space that ends it adds nothing to its width.
        const Line sofar{rest.first(i), width};
        if (rest[i].code == '\n')
            return take(sofar, 1);
        width += rest[i].advance;
        if (rest[i].code == ' ') {
            upToSpace = sofar;
        } else if (width > room && i > 0) {
            // Needs i above 0, so that a lone letter wider than the room still makes a line and
            // Break comes to an end. With 0.5 for each letter and room for 2.5, "go home"
            // overflows at the 'm', gives "go" with a width of 1, and leaves "home".
            splitsWord |= !upToSpace;
            return upToSpace ? take(*upToSpace, 1) : take(sofar, 0);
        }
    }
    return take({rest, width}, 0);
}

Paragraph Break(std::span<const Letter> letters, float room)
{
    Paragraph paragraph;
    // A line break at the very end leaves nothing to take, so it adds no empty line.
    while (!letters.empty()) {
        paragraph.lines.push_back(TakeLine(letters, room, paragraph.splitsWord));
        paragraph.width = std::max(paragraph.width, paragraph.lines.back().width);
    }
    return paragraph;
}

bool Fits(const Paragraph& paragraph, const TextRequest& request, float size)
{
    const float height = paragraph.lines.size() * request.style.lineHeight * size;
    // A split word counts as not fitting, so that shrinking is tried first. A single line is held
    // to the width alone.
    return !paragraph.splitsWord && paragraph.width * size <= request.room.x + tolerance &&
           (paragraph.lines.size() < 2 || height <= request.room.y + tolerance);
}

TextLayout Place(const Paragraph& paragraph, const TextRequest& request, float size)
{
    const float lineHeight = request.style.lineHeight * size;
    TextLayout layout{.size = {paragraph.width * size, paragraph.lines.size() * lineHeight},
                      .fontSize = size,
                      .lineCount = static_cast<int>(paragraph.lines.size())};
    // Heights grow upwards and the first line is the top one: two lines of 24 have their middles
    // at 36 and 12.
    float middle = layout.size.y - lineHeight / 2;
    for (const Line& line : paragraph.lines) {
        float x = (paragraph.width - line.width) * size * request.alignment;
        for (const Letter& letter : line.letters) {
            if (letter.code == 0)
                layout.glyphs.push_back(
                    {letter.glyph, {x, middle - size * iconScale / 2}, size * iconScale, letter.color});
            else if (letter.code != ' ')
                layout.glyphs.push_back({letter.glyph, {x, middle - size * capitalHeight / 2}, size, letter.color});
            x += letter.advance * size;
        }
        middle -= lineHeight;
    }
    return layout;
}

} // namespace

TextLayout LayOutText(const TextRequest& request)
{
    // Put this way it also refuses NaN, with which a shrinking text would never leave the loop.
    if (!(request.style.size > 0))
        return {};
    const std::vector<Letter> letters = Spell(request);
    for (float size = request.style.size;; size *= shrinkStep) {
        const Paragraph paragraph = Break(letters, request.wraps ? (request.room.x + tolerance) / size : infinity);
        // From 20 the sizes go 20, 18.8, 17.7 and so on. The twelfth step, about 9.5, is the first
        // not above half, and is used even if the text does not fit.
        if (!request.shrinks || Fits(paragraph, request, size) || size <= request.style.size * smallestShare)
            return Place(paragraph, request, size);
    }
}

std::string WithoutTags(std::string_view text)
{
    std::string plain;
    for (const Run& run : Markup(text).runs) {
        if (!run.isIcon)
            plain += run.text;
    }
    return plain;
}

} // namespace Platform
