/*
 * Places marks on the screen over targets in the world, or on the border of m_RectView when a
 * target lies outside it or behind the camera. On a frame UIMarkManager updates the quest arrow,
 * then the added marks: it measures the distance, hides what is too near, and turns world
 * positions into viewport fractions and then pixels. A MarkContainer ties a view to its target and
 * is shared with the caller of AddDinamicMark, who passes it back to remove the mark. Removal only
 * empties a slot; OnFrame erases empty slots after its updates.
 */
#include "navigation/marks/ui_mark_manager.h"

#include "character/managers/player_interactions_manager.h"
#include "navigation/marks/fast_math.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

#include <cmath>

namespace Game::GlobalComponent {

REGISTER_CLASS(UIMarkViewBase, Component);
REGISTER_CLASS(UIMarkView, UIMarkViewBase);
REGISTER_CLASS(MarkListBase, Asset);
REGISTER_CLASS(UIMarkManager, Component);

using Tools::FastMath;

namespace {

/// How far the end of the line from the centre reaches for a target behind the camera: well past any edge.
constexpr float behindReach = 20;

} // namespace

void UIMarkViewBase::Describe(TypeInfo<UIMarkViewBase>& type)
{
    type.Field("m_Rect", &UIMarkViewBase::m_Rect)
        .Field("m_Image", &UIMarkViewBase::m_Image)
        .Field("m_CanvasGroup", &UIMarkViewBase::m_CanvasGroup)
        .Property("Hidden", &UIMarkViewBase::Hidden);
}

Color UIMarkViewBase::IconColor() const
{
    return m_Image ? m_Image->color : Color::white;
}

void UIMarkViewBase::SetIconColor(const Color& color)
{
    if (m_Image)
        m_Image->color = color;
}

void UIMarkViewBase::SetIconSprite(Ref<Sprite> sprite)
{
    if (m_Image)
        m_Image->sprite = std::move(sprite);
}

// Only the alpha changes, so the object stays active. Without a group this does nothing, and
// Hidden then reports false.
void UIMarkViewBase::Hide(bool hide)
{
    if (m_CanvasGroup)
        m_CanvasGroup->alpha = hide ? 0.0f : 1.0f;
}

bool UIMarkViewBase::Hidden() const
{
    return m_CanvasGroup && m_CanvasGroup->alpha == 0;
}

// A widget set from data wins; otherwise the one on the same object is looked up on first use and
// kept.
Ref<Widget> UIMarkViewBase::Rect()
{
    if (!m_Rect)
        m_Rect = GetComponent<Widget>();
    return m_Rect;
}

void UIMarkView::Describe(TypeInfo<UIMarkView>& type)
{
    type.Field("m_DistanceLabel", &UIMarkView::m_DistanceLabel)
        .Field("m_ColorA", &UIMarkView::m_ColorA)
        .Field("m_ColorB", &UIMarkView::m_ColorB)
        .Field("m_Curve", &UIMarkView::m_Curve);
}

void UIMarkView::UpdateDistanceLabel(float dist)
{
    // Clamped before the cast, because a float beyond the range of int has no defined result. The
    // fraction is dropped: 12.9 shows as 12 M.
    const int whole = static_cast<int>(std::clamp(dist, 0.0f, 1e9f));
    // The text is rebuilt only when the whole metre changes. The clamp cannot give the initial -1,
    // so the first call gets through.
    if (whole == lastDistance)
        return;
    lastDistance = whole;
    if (m_DistanceLabel)
        m_DistanceLabel->SetText(fmt::format("{} M", whole));
}

void UIMarkView::OnFrame()
{
    // The curve repeats, so the arrow keeps pulsing.
    const float length = m_Curve.Duration();
    // A curve of 2 seconds at time 5.5 is read at 1.5. A curve without length skips fmod, which
    // gives NaN for a zero divisor.
    const float at = length > 0 ? std::fmod(Time::Unscaled(), length) : Time::Unscaled();
    // Held to 0..1 so that a curve that overshoots does not push the colour past m_ColorA or
    // m_ColorB.
    const float blend = std::clamp(m_Curve.Evaluate(at), 0.0f, 1.0f);
    SetIconColor(m_ColorA + (m_ColorB - m_ColorA) * blend);
}

void MarkDetails::Describe(TypeInfo<MarkDetails>& type)
{
    type.Field("markType", &MarkDetails::markType)
        .Field("icon", &MarkDetails::icon)
        .Field("color", &MarkDetails::color)
        .Field("scale", &MarkDetails::scale)
        .Field("offset", &MarkDetails::offset)
        .Field("hideDistance", &MarkDetails::hideDistance);
}

void MarkListBase::Describe(TypeInfo<MarkListBase>& type)
{
    type.Field("m_Details", &MarkListBase::m_Details);
}

// The match is exact, and the first entry wins when a type is listed twice; -1 means that none
// matched.
int MarkListBase::GetIndexByType(std::string_view type) const
{
    for (std::size_t i = 0; i < m_Details.size(); ++i)
        if (m_Details[i].markType == type)
            return static_cast<int>(i);
    return -1;
}

const MarkDetails& MarkListBase::GetMarkByType(std::string_view type) const
{
    const int index = GetIndexByType(type);
    if (index < 0)
        Fail("Index was out of range: no mark of the type \"{}\"", type);
    return Item(index);
}

void MarkContainer::Describe(TypeInfo<MarkContainer>& type)
{
    type.Field("mark", &MarkContainer::mark).Field("MinDistanceView", &MarkContainer::MinDistanceView);
}

MarkContainer::MarkContainer(Ref<UIMarkViewBase> view, Ref<Object> markTarget, const MarkDetails& details)
    : mark(std::move(view)), target(std::move(markTarget))
{
    SetupMark(details);
}

void MarkContainer::SetupMark(const MarkDetails& details)
{
    // Without a view the rest is skipped too, so MinDistanceView and offset keep the values they
    // had.
    if (!mark)
        return;
    mark->SetIconSprite(details.icon);
    mark->SetIconColor(details.color);
    mark->GetObject().SetLocalScale(details.scale);
    MinDistanceView = details.hideDistance;
    offset = {details.offset.x, details.offset.y, 0};
}

// Callers may still hold the container after this, so the target is dropped as well as the view's
// object destroyed.
void MarkContainer::FreeResources()
{
    target = {};
    if (mark)
        Destroy(mark->GetObject());
}

void UIMarkManager::Describe(TypeInfo<UIMarkManager>& type)
{
    type.Field("m_Camera", &UIMarkManager::m_Camera)
        .Field("m_StaticMark", &UIMarkManager::m_StaticMark)
        .Field("m_RectView", &UIMarkManager::m_RectView)
        .Field("m_DialogWindow", &UIMarkManager::m_DialogWindow)
        .Field("m_MarksData", &UIMarkManager::m_MarksData)
        .Field("m_MarkParent", &UIMarkManager::m_MarkParent)
        .Field("m_UIMarkSimplePrefab", &UIMarkManager::m_UIMarkSimplePrefab)
        .Method("ActivateStaticMark", &UIMarkManager::ActivateStaticMark)
        .Method("SetTargetStaticMark", &UIMarkManager::SetTargetStaticMark)
        .Property("DinamicMarkCount", &UIMarkManager::DinamicMarkCount)
        .Property("StaticMarkTarget", &UIMarkManager::TargetStaticMark);
}

void UIMarkManager::OnCreate()
{
    ReplaceInstance();
}

bool UIMarkManager::IsCanViewMark() const
{
    return !(m_DialogWindow && m_DialogWindow->IsActive());
}

// Switches the view's whole object, apart from the alpha that HideMark sets during updates, and
// calls SetActive only on a change.
void UIMarkManager::ActivateStaticMark(bool value)
{
    if (!m_StaticMark.mark)
        return;
    Object& view = m_StaticMark.mark->GetObject();
    if (view.IsActiveSelf() != value)
        view.SetActive(value);
}

std::shared_ptr<MarkContainer> UIMarkManager::AddDinamicMark(Ref<Object> target, std::string_view typeMark)
{
    if (!m_MarksData)
        Fail("UIMarkManager has no mark types");
    // Looked up before the view is made, so an unknown type throws without leaving a stray view
    // under m_MarkParent.
    const MarkDetails& details = m_MarksData->GetMarkByType(typeMark);
    Ref<UIMarkViewBase> view;
    if (m_UIMarkSimplePrefab)
        view = Instantiate(m_UIMarkSimplePrefab, {.parent = m_MarkParent});
    // With no prefab the view is empty; the container is still added and counted, and updates pass
    // over the missing view.
    auto container = std::make_shared<MarkContainer>(view, std::move(target), details);
    m_DinamicMarks.push_back(container);
    return container;
}

void UIMarkManager::RemoveDinamicMarks(const std::shared_ptr<MarkContainer>& container)
{
    // Emptied slots hold null too, so a null container would match one below and FreeResources
    // would be called through a null pointer.
    if (!container)
        return;
    for (std::shared_ptr<MarkContainer>& slot : m_DinamicMarks)
        if (slot == container) {
            slot->FreeResources();
            // Emptied rather than erased, because UpdateDinamicMarks may be walking the list by
            // index at this moment.
            slot.reset();
            return;
        }
}

void UIMarkManager::HideMark(const MarkContainer& container, bool hide)
{
    if (container.mark)
        container.mark->Hide(hide);
}

// Slots emptied since the last OnFrame are still in the list and must not be counted.
int UIMarkManager::DinamicMarkCount() const
{
    return static_cast<int>(std::ranges::count_if(m_DinamicMarks, [](const auto& slot) { return slot != nullptr; }));
}

// Measured from the player, or from a point just in front of the camera at mid-screen when there
// is no interactions manager. A container without a target gives 0, which UpdateStaticMark takes
// as too near whenever the hide distance is above 0.
float UIMarkManager::GetDistance(const MarkContainer& container) const
{
    if (!container.target)
        return 0;
    Vector3 viewer;
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        viewer = interactions->GetPlayerPosition();
    else if (m_Camera)
        viewer = m_Camera->ScreenToWorldPoint({0.5f * Screen::Size().x, 0.5f * Screen::Size().y, 0.5f});
    return Distance(viewer, container.target->Position());
}

void UIMarkManager::UpdateMarkPosition(MarkContainer& container)
{
    if (!container.target || !container.mark || !m_Camera)
        return;
    const Vector3 at = container.target->Position();
    viewportPos = m_Camera->WorldToViewportPoint(at + container.offset);
    if (viewportPos.z < 0) {
        // Behind the camera the projection is mirrored: the mark goes the other way from the centre.
        const Vector3 mirrored = m_Camera->WorldToViewportPoint(at);
        const Vector3 away{CenterViewPort.x - mirrored.x, CenterViewPort.y - mirrored.y, CenterViewPort.z};
        // A target behind the camera that projects to (0.7, 0.5) gives an away of (-0.2, 0).
        // Stretched to length 20 it ends at x = -19.5, and the crossing with the default rectangle
        // is its left edge, (0.1, 0.5).
        const Vector3 end = CenterViewPort + FastMath::SetVectorLength(away, behindReach);
        const Vector3 edge = FastMath::LineIntersectionRect(CenterViewPort, end, m_RectView);
        viewportPos.x = edge.x;
        viewportPos.y = edge.y;
    } else if (!FastMath::PointInRect(viewportPos, m_RectView)) {
        // A target at (1.5, 0.5) is pulled along the line to the centre until it meets the right
        // edge at (0.9, 0.5), so the mark keeps its direction.
        const Vector3 edge = FastMath::LineIntersectionRect(CenterViewPort, viewportPos, m_RectView);
        viewportPos.x = edge.x;
        viewportPos.y = edge.y;
    }
    viewportPos.z = 0;
    const Vector2 screen = Screen::Size();
    // Fractions become pixels: 0.9 on a screen 1920 wide is 1728.
    container.mark->GetObject().SetPosition({viewportPos.x * screen.x, viewportPos.y * screen.y, 0});
}

void UIMarkManager::UpdateMarkDistanceLabel(const MarkContainer& container, float dist)
{
    // Only a UIMarkView has a label; for other views the cast gives null and nothing is written.
    if (auto* view = dynamic_cast<UIMarkView*>(container.mark.Get()))
        view->UpdateDistanceLabel(dist);
}

void UIMarkManager::OnFrame()
{
    UpdateStaticMark();
    UpdateDinamicMarks();
    std::erase(m_DinamicMarks, nullptr);
}

void UIMarkManager::UpdateStaticMark()
{
    if (IsCanViewMark()) {
        const float dist = GetDistance(m_StaticMark);
        // With a hide distance of 3, a target at 2.9 hides the arrow and one at exactly 3 shows
        // it.
        if (!(dist < m_StaticMark.MinDistanceView && m_StaticMark.MinDistanceView > 0)) {
            HideMark(m_StaticMark, false);
            UpdateMarkPosition(m_StaticMark);
            UpdateMarkDistanceLabel(m_StaticMark, dist);
            return;
        }
    }
    HideMark(m_StaticMark, true);
}

void UIMarkManager::UpdateDinamicMarks()
{
    // A mark removed during this walk leaves its slot empty, so the others keep their places.
    const std::size_t count = m_DinamicMarks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copy keeps the container alive if its slot is emptied during this pass. Going by
        // index up to a fixed count also allows marks to be added meanwhile; they are first
        // updated on the next frame.
        const std::shared_ptr<MarkContainer> container = m_DinamicMarks[i];
        if (!container)
            continue;
        // An inactive target hides its mark but does not remove it, so the mark comes back when
        // the target does.
        if (IsCanViewMark() && container->target && container->target->IsActive()) {
            const float dist = GetDistance(*container);
            const bool near = dist < container->MinDistanceView && container->MinDistanceView > 0;
            HideMark(*container, near);
            if (!near)
                UpdateMarkPosition(*container);
        } else {
            HideMark(*container, true);
        }
    }
}

} // namespace Game::GlobalComponent
