/*
 * Shows a value as a row of lit cells and lets a press choose how many are lit. m_Value keeps the
 * exact value and m_VisableValue the lit count: SetValue derives the count from the value,
 * SetVisibleValue the value from the count. Both send the event only when the count changes.
 * RebuildCells collects the images that Redraw lights and the widgets that CellUnder compares with
 * the pointer.
 */
#include "shell/toolkit/discrete_slider.h"

#include "platform/ui/image.h"
#include "platform/ui/widget.h"

namespace Game {

REGISTER_CLASS(DiscreteSlider, Component);

void DiscreteSlider::Describe(TypeInfo<DiscreteSlider>& type)
{
    type.Field("m_Interactable", &DiscreteSlider::m_Interactable)
        .Field("m_MinValue", &DiscreteSlider::m_MinValue)
        .Field("m_MaxValue", &DiscreteSlider::m_MaxValue)
        .Field("m_VisibleMaxValue", &DiscreteSlider::m_VisibleMaxValue)
        .Field("m_Value", &DiscreteSlider::m_Value)
        .Field("m_Effect", &DiscreteSlider::m_Effect)
        .Field("m_Cells", &DiscreteSlider::m_Cells)
        .Field("m_onValueChanged", &DiscreteSlider::m_onValueChanged)
        .Method("SetValue", &DiscreteSlider::SetValue)
        .Method("ChangeValueBy", &DiscreteSlider::ChangeValueBy)
        .Method("ChangeVisibleValueBy", &DiscreteSlider::ChangeVisibleValueBy)
        .Property("Value", &DiscreteSlider::Value, &DiscreteSlider::SetValue)
        .Property("VisibleValue", &DiscreteSlider::VisibleValue, &DiscreteSlider::SetVisibleValue);
}

void DiscreteSlider::OnCreate()
{
    // As after an edit while authoring: the cells built, the value clamped and the lit count drawn, with no event.
    RebuildCells();
    m_Value = std::clamp(m_Value, m_MinValue, m_MaxValue);
    m_VisableValue = CellsFor(m_Value);
    Redraw();
}

// Fills three lists in step, so one index means the same cell in each of them.
void DiscreteSlider::RebuildCells()
{
    built = true;
    m_CellImages.clear();
    m_CellRectTransforms.clear();
    m_ImageFeedback.clear();
    Ref<Object> first;
    int accepted = 0;
    const auto accept = [&](const Ref<Object>& cell) {
        const Ref<Image> image = cell ? cell->GetComponentInChildren<Image>(Inactive::Include) : Ref<Image>();
        // Cells without an image or beyond the limit are switched off, not destroyed, so a rebuild
        // with a higher limit can take them up again.
        if (!image || accepted >= m_VisibleMaxValue) {
            if (cell)
                cell->SetActive(false);
            return;
        }
        cell->SetActive(true);
        m_CellImages.push_back(image);
        m_CellRectTransforms.push_back(cell->GetComponent<Widget>());
        m_ImageFeedback.push_back(cell);
        if (!first)
            first = cell;
        ++accepted;
    };
    const std::vector<Ref<Object>> authored = m_Cells;
    for (const Ref<Object>& cell : authored)
        accept(cell);
    // With 3 usable cells and a limit of 5, the first is copied twice. The copies join m_Cells, so
    // the next rebuild reuses them. Without a usable cell there is nothing to copy and the row
    // stays empty.
    while (first && accepted < m_VisibleMaxValue) {
        const Ref<Object> copy = Instantiate(first, {.parent = first->Parent()});
        m_Cells.push_back(copy);
        accept(copy);
    }
}

// With 5 cells over a range of 0 to 10, the value 6 lights 3 cells, and 5 gives 2.5 and lights 2.
// An empty range lights none, which also avoids a division by zero.
int DiscreteSlider::CellsFor(float value) const
{
    if (m_MaxValue == m_MinValue)
        return 0;
    const float share = (value - m_MinValue) / (m_MaxValue - m_MinValue) * static_cast<float>(m_VisibleMaxValue);
    return std::clamp(static_cast<int>(std::nearbyint(share)), 0, m_VisibleMaxValue); // halves to even
}

// The way back from a count: 2 of 5 cells over 0 to 10 gives 4. The lower limit of 1 avoids a
// division by zero when there are no cells.
float DiscreteSlider::ValueFor(int count) const
{
    const float value = m_MinValue + (m_MaxValue - m_MinValue) * static_cast<float>(count) /
                                         static_cast<float>(std::max(1, m_VisibleMaxValue));
    return std::clamp(value, m_MinValue, m_MaxValue);
}

// Builds on demand, so a setter called before OnCreate still has cells to draw.
const std::vector<Ref<Image>>& DiscreteSlider::CellImages()
{
    if (!built)
        RebuildCells();
    return m_CellImages;
}

void DiscreteSlider::Redraw()
{
    const std::vector<Ref<Image>>& images = CellImages();
    for (size_t index = 0; index < images.size(); ++index)
        m_Effect.SetActivate(images[index].Get(), static_cast<int>(index) < m_VisableValue);
}

void DiscreteSlider::SetValue(float value)
{
    const float clamped = std::clamp(value, m_MinValue, m_MaxValue);
    if (clamped == m_Value)
        return;
    m_Value = clamped;
    const int cells = CellsFor(m_Value);
    // A move within the same cell is stored without a redraw or an event. With 5 cells over 0 to
    // 10, going from 6 to 6.5 keeps 3 cells lit.
    if (cells == m_VisableValue)
        return;
    m_VisableValue = cells;
    Redraw();
    m_onValueChanged(m_Value);
}

void DiscreteSlider::SetVisibleValue(int count)
{
    const int clamped = std::clamp(count, 0, m_VisibleMaxValue);
    // Choosing the count already lit keeps the exact value: in a range of 0 to 10 with 5 cells, a
    // value of 5 lights 2 and stays 5 instead of becoming 4.
    if (clamped == m_VisableValue)
        return;
    m_Value = ValueFor(clamped);
    m_VisableValue = clamped;
    Redraw();
    m_onValueChanged(m_Value);
}

void DiscreteSlider::SetMinValue(float value)
{
    // A minimum above the maximum is cut to the maximum, because std::clamp needs bounds in order.
    // SetMaxValue limits its own side the same way.
    const float lowered = std::min(value, m_MaxValue);
    if (lowered == m_MinValue)
        return;
    m_MinValue = lowered;
    RebuildCells();
}

void DiscreteSlider::SetMaxValue(float value)
{
    m_MaxValue = std::max(value, m_MinValue);
}

void DiscreteSlider::SetVisibleMaxValue(int count)
{
    if (count == m_VisibleMaxValue)
        return;
    m_VisibleMaxValue = count;
    RebuildCells();
}

// Returns a count, not an index, and relies on the cells running from left to right. With cells at
// 0 to 10 and 12 to 22, x = 15 gives 2, x = 11 in the gap gives 1, and a point left of the first
// gives 0. Past the last cell the full count is returned. Height is ignored.
int DiscreteSlider::CellUnder(Vector2 screenPosition) const
{
    int candidate = 0;
    for (size_t index = 0; index < m_CellRectTransforms.size(); ++index) {
        const Ref<Widget>& cell = m_CellRectTransforms[index];
        if (!cell)
            continue;
        const Rect area = cell->ScreenArea();
        if (screenPosition.x >= area.Min().x)
            candidate = static_cast<int>(index) + 1;
        if (screenPosition.x <= area.Max().x)
            break;
    }
    return candidate;
}

void DiscreteSlider::EventHandler(const Pointer& pointer)
{
    SetVisibleValue(CellUnder(pointer.position));
}

void DiscreteSlider::OnPointerDown(const Pointer& pointer)
{
    // The flag stops the pointer only; SetValue and SetVisibleValue still work from code.
    if (m_Interactable)
        EventHandler(pointer);
}

} // namespace Game
