/*
 * Draws all shown widgets over the rendered picture, then those still fading out, then the debug
 * panels. Draw remembers in `state` what it showed; FadeOut moves the items of a branch from there
 * into afterimages, which later draws paint with falling alpha until their time is up.
 */
#include "platform/ui/drawing/overlay.h"

#include "platform/base/guard.h"
#include "platform/render/graphics.h"
#include "platform/scene/frame.h"
#include "platform/ui/drawing/debug_gui_backend.h"
#include "platform/ui/drawing/painter.h"
#include "platform/ui/shown.h"
#include "platform/ui/text/glyph_atlas.h"

namespace Platform {
namespace {

constexpr float overhang = 64; ///< pixels that a shadow or a long word may reach beyond its widget

struct Afterimage {
    Shown item;
    float hiddenAt = 0;
    float seconds = 0;
};

struct State {
    std::vector<Shown> lastDrawn;
    int lastDrawnFrame = 0;
    std::vector<Afterimage> afterimages;
};

State state;

void Paint(DrawList& list, const Drawable& drawable, const Inheritance& inheritance)
{
    if (inheritance.tint.a <= 0)
        return;
    if (inheritance.clip) {
        const Rect area = drawable.GetWidget().ScreenArea();
        // The margin saves shadows from being cut: a widget that ends at 300 still reaches 364, so
        // it is painted for a clip that starts at 350.
        if (!inheritance.clip->Overlaps(Rect::FromMinMax(area.Min() - overhang, area.Max() + overhang)))
            return;
    }
    Painter painter(list, drawable.GetObject().LocalToWorld(), inheritance);
    Guarded(drawable, [&] { drawable.Paint(painter); });
}

DrawList PaintAll()
{
    DrawList list;
    for (const Shown& item : state.lastDrawn)
        Paint(list, *item.drawable, item.inheritance);
    for (const Afterimage& afterimage : state.afterimages) {
        // A copy, so that each frame fades from the original alpha. After 0.2 of 0.5 seconds the
        // factor is 1 - 0.4 = 0.6.
        Inheritance fading = afterimage.item.inheritance;
        fading.tint.a *= 1 - (Time::Unscaled() - afterimage.hiddenAt) / afterimage.seconds;
        Paint(list, *afterimage.item.drawable, fading);
    }
    return list;
}

bool IsOver(const Afterimage& afterimage)
{
    const Ref<Drawable>& drawable = afterimage.item.drawable;
    // Ends when the drawable is gone, when it is enabled again and would show twice, or when time
    // is up. A fade of 0 seconds is over at once and never reaches the division in PaintAll.
    return !drawable || drawable->IsActiveAndEnabled() || Time::Unscaled() >= afterimage.hiddenAt + afterimage.seconds;
}

void Draw(int width, int height)
{
    // Must come before painting, which follows the afterimages' references without checking them.
    std::erase_if(state.afterimages, IsOver);
    state.lastDrawn = CollectShownOnScreen();
    state.lastDrawnFrame = Time::FrameCount();

    DrawList list;
    if (!state.lastDrawn.empty() || !state.afterimages.empty()) {
        const int generation = GlyphAtlas::Get().Generation();
        list = PaintAll();
        if (generation != GlyphAtlas::Get().Generation()) // it filled up, and the first glyphs are gone
            list = PaintAll();
    }
    DebugGuiBackend::AddTo(list);
    list.Submit({width, height});
}

// The comma expression registers Draw while static objects are initialised; the value itself is
// not used.
[[maybe_unused]] const bool added = (Graphics::AddOverlay(&Draw), true);
const PhaseHook reset(Phase::Reset, [] { state = {}; });

} // namespace

void Overlay::FadeOut(const Object& branch, float seconds)
{
    // What was drawn in frame 10 can fade from a call in frame 10 or 11. By frame 12 the record is
    // stale and nothing fades.
    if (Time::FrameCount() > state.lastDrawnFrame + 1)
        return;
    // Moving the items out keeps a second call from adding them twice. The caller must also hide
    // the branch before the next draw, or IsOver drops the afterimages.
    std::erase_if(state.lastDrawn, [&](const Shown& item) {
        if (!item.drawable || !item.drawable->GetObject().IsWithin(branch))
            return false;
        state.afterimages.push_back({item, Time::Unscaled(), seconds});
        return true;
    });
}

} // namespace Platform
