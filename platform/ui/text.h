#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/text/font.h"

namespace Platform {

struct TextLayout;
struct TextStyle;

/// A label. It wraps at its widget's width, and shrinks rather than spill over. It understands these tags, in either
/// case: <color=accent>, <color=#ff8800>, </color>, <b>, </b> and <icon=star>.
class Text : public Graphic, public Measurable {
public:
    static void Describe(TypeInfo<Text>& type);

    Text();
    ~Text() override;

    void SetText(std::string newText) { text = std::move(newText); }
    /// Without its tags, and in the case it was written in.
    std::string PlainText() const;

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Paint(Painter& painter) const override;

    std::string text;
    std::string icon; ///< shown before the text
    std::optional<Color> iconColor;
    std::string style = "body"; ///< one of the theme's
    float size = 0;             ///< 0 for the style's
    Ref<Font> font;             ///< empty for the theme's
    Anchor align = Anchor::Center;
    bool wraps = true;
    bool shrinks = true;

private:
    struct Cache;

    TextStyle Style() const;
    std::string TextWithIcon() const;
    const TextLayout& LayOut(Cache& cache, Vector2 room) const;

    // A layout asks for the width, then the height at another width, then draws: each keeps its own answer.
    std::unique_ptr<Cache> forWidth;
    std::unique_ptr<Cache> forHeight;
    std::unique_ptr<Cache> forDrawing;
};

} // namespace Platform
