// The full map's touch surfaces: a press places the user's mark or clicks a mark, two fingers zoom, one drags.
#pragma once

#include "core/game.h"
#include "platform/input/pointer.h"
#include "platform/input/virtual_input.h"

namespace Game {

class MiniMap;

/// A press of `ThresholdClickTime` or longer without dragging places the user's mark; every release clicks the mark
/// under the finger.
class TouchPadForUserMark : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    static constexpr float ThresholdClickTime = 0.3f;

    static void Describe(TypeInfo<TouchPadForUserMark>& type);

    /// The world vector from the map camera to what a screen point shows, on a square as wide as the screen.
    Vector3 PointerOffset(Vector2 screenPoint) const;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDrag(const Pointer&) override { isDrag = true; }

private:
    void OnStart() override;

    Ref<MiniMap> miniMap;
    bool isDrag = false;
    float correctTimeUp = -1;
    int fingersDown = 0; ///< a second finger makes a pinch, which marks nothing until every finger is lifted
};

/// Writes the pinch of two fingers on it to a virtual axis: positive as they close, which zooms out.
class ZoomPinch : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(TypeInfo<ZoomPinch>& type);

    void OnPointerDown(const Pointer&) override { touching = true; }
    void OnPointerUp(const Pointer&) override { touching = false; }

    std::string AxisName{"MapZoom"};

private:
    void OnEnable() override { zoomAxis.Register(AxisName); }
    void OnDisable() override { zoomAxis.Unregister(); }
    void OnFrame() override;

    bool touching = false;
    VirtualAxis zoomAxis;
    float deltaMagnitudeDiff = 0;
};

/// Writes one finger's drag across it to the map's pan axes, as a share of the screen's width for this frame. The map
/// multiplies them by twice its size, so the picture stays under the finger.
class MapDragPad : public Component, public DragHandler, public PointerUpHandler {
public:
    static void Describe(TypeInfo<MapDragPad>& type);

    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { pending = {}; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    VirtualAxis horizontal;
    VirtualAxis vertical;
    Vector2 pending{};
};

} // namespace Game
