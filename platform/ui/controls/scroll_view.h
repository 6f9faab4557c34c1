#pragma once

#include "platform/input/pointer.h"
#include "platform/ui/widget.h"

namespace Platform {

/// Moves its content within the content's parent, the viewport, by drag or wheel, in real time.
class ScrollView : public WidgetPart, public DragHandler, public WheelHandler {
public:
    static void Describe(TypeInfo<ScrollView>& type);

    /// How far it is scrolled on each axis: (0, 0) shows the content's top left, (1, 1) its bottom right.
    Vector2 Progress() const;
    void SetProgress(Vector2 progress);
    void Rewind() { SetProgress({}); }
    bool IsDragged() const { return grip.has_value(); }

    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnWheel(float notches) override;

    Ref<Widget> content;
    Ref<Widget> thumb; ///< shows in its parent which part is in view; hidden while all is
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool bounded = true; ///< springs back from beyond the content's ends
    Vector2 velocity;    ///< of the content, in units a second

protected:
    void OnDisable() override;

    /// Moves the content in a frame in which no finger does.
    virtual void Settle(float seconds);
    /// The anchored positions between which the content may rest.
    virtual Rect Range() const;
    Widget& Viewport() const;

private:
    struct Grip {
        int finger = 0;
        Vector2 offset; ///< from the finger to the content
        Vector2 lastPosition;
    };

    void OnLateFrame() override;
    Vector2 FreeAxes() const { return {horizontal, vertical}; }
    Vector2 Confined(Vector2 position) const;
    void ShowThumb() const;

    std::optional<Grip> grip;
};

/// A row of pages, the children of its content, that comes to rest with one of them in the middle of the viewport.
class PagedList : public ScrollView {
public:
    static void Describe(TypeInfo<PagedList>& type);

    PagedList();

    /// The active children of the content.
    std::vector<Ref<Object>> Pages() const;
    int CurrentPage() const { return page; }
    /// Slides there, and raises `pageChanged` at once if it is another page.
    void GoToPage(int index);
    void Next() { GoToPage(page + 1); }
    void Previous() { GoToPage(page - 1); }

    void OnEndDrag(const Pointer& pointer) override;
    void OnWheel(float notches) override;

    BoundEvent<int> pageChanged;
    Ref<Object> dots; ///< the toggles of its children follow the page

private:
    void OnEnable() override { snaps = true; }
    void Settle(float seconds) override;
    Rect Range() const override;
    /// For each page, the content's position that centres it.
    std::vector<float> Stops() const;

    int page = 0;
    bool snaps = true; ///< to its page without sliding, when it has just appeared
};

} // namespace Platform
