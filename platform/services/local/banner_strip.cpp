/*
 * Compares the screen size and the canvas scale with those of the last fit in each late frame, and
 * computes the bar's height again when either differs.
 */
#include "platform/services/local/banner_strip.h"

#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"

namespace Platform {

REGISTER_CLASS(BannerStrip, Component);

void BannerStrip::Describe(TypeInfo<BannerStrip>& type)
{
    type.Field("bar", &BannerStrip::bar);
}

float BannerStrip::HeightFor(float screenHeight, float dpi)
{
    const float pixelsPerPoint = dpi > 0 ? dpi / 160 : 1.0f;
    const float points = screenHeight / pixelsPerPoint;
    // 2400 pixels at 480 dpi are 3 pixels a point and 800 points high, so the result is 90 * 3 =
    // 270 pixels. Exactly 720 points still gives 50.
    return (points > 720 ? 90.0f : points > 400 ? 50.0f : 33.0f) * pixelsPerPoint;
}

void BannerStrip::OnLateFrame()
{
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (Screen::Size() != fittedScreen || (canvas && canvas->ScaleFactor() != fittedScale))
        Fit();
}

void BannerStrip::Fit()
{
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!bar || !canvas)
        return;
    fittedScreen = Screen::Size();
    fittedScale = canvas->ScaleFactor();
    // The height is set in canvas units: 270 pixels at scale 2 are 135. The lower bound avoids a
    // division by zero.
    bar->SetHeight(HeightFor(fittedScreen.y, Device::Facts().dpi) / std::max(fittedScale, 1e-3f));
}

} // namespace Platform
