/*
 * Turns touches on the full map into calls on the map and values on virtual axes. One component
 * times presses and hands the released point, as a world offset from the map camera, to
 * LocateUserMark and MarkOnClick. The other two write the pinch and the drag to named axes, which
 * MiniMap reads while it is full screen. They share no state, so a pinch is recognised separately
 * in each: by counted fingers in the first, by the list of touches in the others.
 */
#include "navigation/minimap/map_touch.h"

#include "navigation/minimap/mini_map.h"
#include "platform/device/screen.h"
#include "platform/input/devices.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/ui/widget.h"
#include "shell/adverts/ads_manager.h"

namespace Game {

REGISTER_CLASS(TouchPadForUserMark, Component);
REGISTER_CLASS(ZoomPinch, Component);
REGISTER_CLASS(MapDragPad, Component);

void TouchPadForUserMark::Describe(TypeInfo<TouchPadForUserMark>& type)
{
    type.Property("Dragged", &TouchPadForUserMark::isDrag);
}

void TouchPadForUserMark::OnStart()
{
    miniMap = MiniMap::Instance();
}

Vector3 TouchPadForUserMark::PointerOffset(Vector2 screenPoint) const
{
    if (!miniMap || !miniMap->MiniMapCamera)
        return {};
    const Camera& camera = *miniMap->MiniMapCamera;
    // The map square sits centred in the room that the banner leaves.
    float bannerOffset = 0;
    if (const Ref<AdsManager> adverts = AdsManager::CurrentInstance; AdsManager::BannerEnabled && adverts) {
        // A strip without a height of its own stretches over the screen: there is no banner yet.
        if (const Ref<Widget> strip = adverts->BannerPanel;
            strip && strip->GetObject().IsActive() && strip->OwnSize().y > 0)
            bannerOffset = strip->ScreenArea().height / 2;
    }
    const Vector2 screen{static_cast<float>(Screen::Size().x), static_cast<float>(Screen::Size().y)};
    const float pixels = camera.PixelSize().x;
    // On a 1000 by 2000 screen with a 500 pixel camera and no banner, the centre (500, 1000) gives
    // x 250 and y (1 - 0.5) * 500 = 250, the middle of the square; a screen y of 500 gives 0, its
    // lower edge.
    const Vector3 viewPoint{screenPoint.x / screen.x * pixels,
                            ((screenPoint.y - bannerOffset) / screen.x + (1 - screen.y / screen.x) * 0.5f) * pixels, 0};
    return camera.ScreenToWorldPoint(viewPoint) - camera.GetObject().Position();
}

void TouchPadForUserMark::OnPointerDown(const Pointer&)
{
    if (++fingersDown > 1) {
        isDrag = true;
        return;
    }
    isDrag = false;
    correctTimeUp = Time::Unscaled() + ThresholdClickTime;
}

void TouchPadForUserMark::OnPointerUp(const Pointer& pointer)
{
    fingersDown = std::max(0, fingersDown - 1);
    if (!miniMap)
        return;
    const Vector3 offset = PointerOffset(pointer.position);
    if (!isDrag && Time::Unscaled() >= correctTimeUp)
        miniMap->LocateUserMark(offset);
    // The flag outlives the first lift of a pinch, or the finger still down could place a mark on
    // its own release.
    if (fingersDown == 0)
        isDrag = false;
    miniMap->MarkOnClick(offset);
}

void ZoomPinch::Describe(TypeInfo<ZoomPinch>& type)
{
    type.Field("AxisName", &ZoomPinch::AxisName).Property("Value", &ZoomPinch::deltaMagnitudeDiff);
}

void ZoomPinch::OnFrame()
{
    deltaMagnitudeDiff = 0;
    const std::span<const Touch> touches = Devices::Touches();
    if (touching && touches.size() == 2) {
        const Touch& first = touches[0];
        const Touch& second = touches[1];
        // Subtracting each delta gives last frame's positions: fingers 300 pixels apart before and
        // 260 now yield 40.
        const float before = Length((first.position - first.delta) - (second.position - second.delta));
        const float now = Length(first.position - second.position);
        deltaMagnitudeDiff = before - now;
    }
    zoomAxis.Set(deltaMagnitudeDiff);
}

void MapDragPad::Describe(TypeInfo<MapDragPad>&) {}

void MapDragPad::OnEnable()
{
    horizontal.Register(std::string(MiniMap::HorizontalScrollAxis));
    vertical.Register(std::string(MiniMap::VerticalScrollAxis));
}

void MapDragPad::OnDisable()
{
    horizontal.Unregister();
    vertical.Unregister();
}

void MapDragPad::OnDrag(const Pointer& pointer)
{
    // A second finger pinches: the pan waits until one is left.
    if (Devices::Touches().size() > 1)
        return;
    pending += pointer.delta;
}

void MapDragPad::OnFrame()
{
    const float width = static_cast<float>(Screen::Size().x);
    // Both axes divide by the width because the map square is as wide as the screen: 108 of 1080
    // pixels give 0.1 either way.
    horizontal.Set(pending.x / width);
    vertical.Set(pending.y / width);
    pending = {};
}

} // namespace Game
