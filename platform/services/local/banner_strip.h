#pragma once

#include "platform/scene/component.h"

namespace Platform {

class Widget;

/// The stand-in banner's bar, kept at the height the game keeps its strip for: 90 points on a tall screen, 50 on a
/// phone and 33 on a short one. It follows the screen as it turns or its window is resized, as that strip does.
class BannerStrip : public Component {
public:
    static void Describe(TypeInfo<BannerStrip>& type);

    /// In pixels of a screen this many pixels high, at this density.
    static float HeightFor(float screenHeight, float dpi);

    Ref<Widget> bar;

private:
    void OnEnable() override { Fit(); }
    void OnLateFrame() override;
    void Fit();

    Vector2 fittedScreen;
    float fittedScale = 0;
};

} // namespace Platform
