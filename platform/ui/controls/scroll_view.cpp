/*
 * Scrolls content by moving its anchored position, and lets a paged variant rest only on page
 * centres. Drag events move the content at once; the late frame then measures its velocity while a
 * finger holds it, or calls `Settle` when none does. `Range` supplies the limits for dragging,
 * wheel, springing and progress, so `PagedList` changes them all by overriding it. `GoToPage` only
 * picks the page, and the paged `Settle` slides there.
 */
#include "platform/ui/controls/scroll_view.h"

#include "platform/ui/controls/control.h"

namespace Platform {
namespace {

constexpr float overscrollShare = 0.35f; ///< of the finger's way beyond an end that the content follows
constexpr float friction = 3;            ///< these three are rates of decay, per second
constexpr float springRate = 14;
constexpr float velocityRate = 25;
constexpr float restingSpeed = 4;
constexpr float unitsPerNotch = 90;
constexpr float flickSpeed = 300; ///< that turns a page

/// The share of a distance covered in that time.
float Approach(float rate, float seconds)
{
    // Exponential, so the result does not depend on the frame rate: two half steps leave the same
    // remainder as one whole. At rate 14, 0.1 s covers about 75%.
    return 1 - std::exp(-rate * seconds);
}

} // namespace

REGISTER_CLASS(ScrollView, WidgetPart);
REGISTER_CLASS(PagedList, ScrollView);

void ScrollView::Describe(TypeInfo<ScrollView>& type)
{
    type.Field("content", &ScrollView::content)
        .Field("thumb", &ScrollView::thumb)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("inertia", &ScrollView::inertia)
        .Field("bounded", &ScrollView::bounded)
        .Method("Rewind", &ScrollView::Rewind)
        .Property("Progress", &ScrollView::Progress, &ScrollView::SetProgress);
}

Vector2 ScrollView::Progress() const
{
    const Rect range = Range();
    const Vector2 position = content->AnchoredPosition();
    // x runs backwards because content moves left to reveal its right end, while it moves up to
    // reveal its bottom. With y from 0 to 600, position 150 is 0.25.
    return {InverseLerp(range.Max().x, range.x, position.x), InverseLerp(range.y, range.Max().y, position.y)};
}

void ScrollView::SetProgress(Vector2 progress)
{
    // The range depends on the content's size, which may be out of date if its children have just
    // changed.
    content->UpdateLayout();
    const Rect range = Range();
    const Vector2 target(Lerp(range.Max().x, range.x, progress.x), Lerp(range.y, range.Max().y, progress.y));
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), target, FreeAxes()));
    velocity = {};
}

void ScrollView::OnBeginDrag(const Pointer& pointer)
{
    const Vector2 position = content->AnchoredPosition();
    // Measured from where the finger was before this move, so the first `OnDrag` includes that
    // move. A second finger that begins a drag takes over, and the first one's events are then
    // ignored.
    grip = Grip{pointer.finger, position - Viewport().ScreenToLocal(pointer.position - pointer.delta), position};
    velocity = {};
}

void ScrollView::OnDrag(const Pointer& pointer)
{
    if (!grip || grip->finger != pointer.finger)
        return;
    const Vector2 wanted = Viewport().ScreenToLocal(pointer.position) + grip->offset;
    // Within the range both ends are equal and the content follows exactly. With a limit of 600, a
    // wanted 700 gives 635.
    const Vector2 resisted = Lerp(Confined(wanted), wanted, overscrollShare);
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), resisted, FreeAxes()));
}

void ScrollView::OnEndDrag(const Pointer& pointer)
{
    if (grip && grip->finger == pointer.finger)
        grip.reset();
}

void ScrollView::OnWheel(float notches)
{
    // A positive notch goes towards the start, and the vertical axis wins if both are free. Two
    // notches down raise the content by 180.
    const Vector2 step = notches * unitsPerNotch * (vertical ? Vector2(0, -1) : Vector2(1, 0));
    content->SetAnchoredPosition(Confined(content->AnchoredPosition() + step));
    velocity = {};
}

void ScrollView::OnDisable()
{
    grip.reset();
    velocity = {};
}

void ScrollView::Settle(float seconds)
{
    if (!inertia || Length(velocity) < restingSpeed)
        velocity = {};
    const Vector2 position = content->AnchoredPosition() + velocity * seconds;
    const Vector2 confined = Confined(position);
    // Velocity fades slowly inside the range and quickly beyond it, while the spring pulls the
    // content back. Inside, `confined` equals `position`, so the last step changes nothing; a
    // release at 300 units a second glides about 100 units.
    velocity *= 1 - Approach(confined == position ? friction : velocityRate, seconds);
    content->SetAnchoredPosition(Lerp(position, confined, Approach(springRate, seconds)));
}

Rect ScrollView::Range() const
{
    // Content smaller than the viewport stays at its anchor.
    const Rect view = Viewport().Area();
    const Rect own = content->Area();
    // The local position at which the anchored position is zero; subtracting it turns local limits
    // into anchored ones. For a view from 0 to 400, content from -1000 to 0 and an anchor at 400,
    // y ranges from 0 to 600.
    const Vector2 anchorPoint = Vector2(content->GetObject().LocalPosition()) - content->AnchoredPosition();
    const Vector2 overflows = glm::greaterThan(own.Size(), view.Size());
    return Rect::FromMinMax((view.Max() - own.Max() - anchorPoint) * overflows,
                            (view.Min() - own.Min() - anchorPoint) * overflows);
}

Widget& ScrollView::Viewport() const
{
    return *content->GetObject().Parent()->GetComponentInParent<Widget>();
}

void ScrollView::OnLateFrame()
{
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0)
        return;
    if (grip) {
        const Vector2 position = content->AnchoredPosition();
        const Vector2 moved = position - std::exchange(grip->lastPosition, position);
        // Smoothed over frames, so one uneven frame does not decide the throw. A finger that rests
        // for 0.1 s before lifting leaves about 8% of the speed.
        velocity = Lerp(velocity, moved / seconds, Approach(velocityRate, seconds));
    } else {
        Settle(seconds);
    }
    ShowThumb();
}

Vector2 ScrollView::Confined(Vector2 position) const
{
    if (!bounded)
        return position;
    const Rect range = Range();
    const Vector2 inside = Min(Max(position, range.Min()), range.Max());
    // A locked axis keeps its position even outside the range.
    return {horizontal ? inside.x : position.x, vertical ? inside.y : position.y};
}

void ScrollView::ShowThumb() const
{
    if (!thumb)
        return;
    const Vector2 share = Min(Viewport().Size() / Max(content->Size(), Vector2(1)), Vector2(1));
    const Vector2 start = Progress() * (1.0f - share);
    thumb->GetObject().SetActive((vertical ? share.y : share.x) < 1);
    // y grows upwards but progress downwards, hence the subtraction. For a share of 0.4 at
    // progress 0.25 the thumb spans 0.45 to 0.85.
    thumb->SetRegion(vertical ? Rect{0, 1 - share.y - start.y, 1, share.y} : Rect{start.x, 0, share.x, 1});
}

void PagedList::Describe(TypeInfo<PagedList>& type)
{
    type.Field("page", &PagedList::page)
        .Field("pageChanged", &PagedList::pageChanged)
        .Field("dots", &PagedList::dots)
        .Method("GoToPage", &PagedList::GoToPage)
        .Method("Next", &PagedList::Next)
        .Method("Previous", &PagedList::Previous);
}

PagedList::PagedList()
{
    horizontal = true;
    vertical = false;
}

std::vector<Ref<Object>> PagedList::Pages() const
{
    std::vector<Ref<Object>> pages = content->GetObject().Children();
    // Doomed children are still listed under the content, but must not count as pages.
    std::erase_if(pages, [](const Ref<Object>& child) { return !child->IsActiveSelf() || child->IsDoomed(); });
    return pages;
}

void PagedList::GoToPage(int index)
{
    // Without pages this gives 0. The new page is stored before the event, so a handler that reads
    // `CurrentPage` gets it.
    const int next = Clamp(index, 0, std::max(static_cast<int>(Pages().size()) - 1, 0));
    if (std::exchange(page, next) != next)
        pageChanged(next);
}

void PagedList::OnEndDrag(const Pointer& pointer)
{
    ScrollView::OnEndDrag(pointer);
    // The base call has released the grip, unless another finger holds it; then no page is chosen
    // yet.
    const std::vector<float> stops = Stops();
    if (stops.empty() || IsDragged())
        return;
    const float position = content->AnchoredPosition().x;
    const auto nearest = std::ranges::min_element(stops, {}, [&](float stop) { return std::abs(stop - position); });
    int target = static_cast<int>(nearest - stops.begin());
    // A fast flick turns the page even if the drag was short. With stops 0, -400 and -800, letting
    // go of page 0 at -120 and -500 units a second leads to page 1. `GoToPage` clamps a step past
    // either end.
    if (target == page && std::abs(velocity.x) > flickSpeed)
        target += velocity.x < 0 ? 1 : -1;
    GoToPage(target);
}

void PagedList::OnWheel(float notches)
{
    // One page for each call, however many notches it reports.
    GoToPage(page + (notches < 0 ? 1 : -1));
}

void PagedList::Settle(float seconds)
{
    const std::vector<float> stops = Stops();
    if (stops.empty())
        return;
    const Vector2 position = content->AnchoredPosition();
    // Clamped only for this lookup, as pages may have gone since `page` was set.
    const float stop = stops[Clamp(page, 0, static_cast<int>(stops.size()) - 1)];
    // The flag is used up only once there are pages, so a list filled after it was enabled still
    // appears in place.
    const float share = std::exchange(snaps, false) ? 1 : Approach(springRate, seconds);
    content->SetAnchoredPosition({Lerp(position.x, stop, share), position.y});

    for (int index = 0; dots && index < dots->ChildCount(); ++index) {
        if (const auto dot = dots->Child(index)->GetComponent<Toggle>())
            dot->SetOnSilently(index == page);
    }
}

Rect PagedList::Range() const
{
    const std::vector<float> stops = Stops();
    if (stops.empty())
        return {};
    const auto [low, high] = std::ranges::minmax(stops);
    // Spans the outermost stops rather than the content's edges, so the first and last page can be
    // centred too.
    return {low, 0, high - low, 0};
}

std::vector<float> PagedList::Stops() const
{
    // Scrolling changes both terms alike, so the stops do not depend on the current position. With
    // the viewport's centre at 200 and an anchor of 0, a page centred at 600 has its stop at -400.
    const float anchorPoint = content->GetObject().LocalPosition().x - content->AnchoredPosition().x;
    const float middle = Viewport().Area().Center().x - anchorPoint;
    std::vector<float> stops;
    for (const Ref<Object>& child : Pages()) {
        const Ref<Widget> widget = child->GetComponent<Widget>();
        const float centre = widget ? widget->Area().Center().x : 0;
        stops.push_back(middle - child->LocalPosition().x - centre);
    }
    return stops;
}

} // namespace Platform
