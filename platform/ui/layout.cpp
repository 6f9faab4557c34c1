/*
 * Measures and places the children of rows, columns and grids. Widths are settled before heights,
 * because a widget's preferred height depends on the width it gets. The content methods report the
 * size wanted with padding included, and Arrange takes the padding off the given area and assigns
 * each child a cell. The items are gathered anew for each measurement, so nothing is cached
 * between calls. Heights run upward, so rows and columns that read downward are placed from the
 * top.
 */
#include "platform/ui/layout.h"

#include "platform/ui/enabled_parts.h"

#include <numeric>

namespace Platform {
namespace {

std::vector<float> PreferredWidths(std::span<Widget* const> items)
{
    std::vector<float> widths;
    for (const Widget* item : items)
        widths.push_back(item->PreferredWidth());
    return widths;
}

float WidthInColumn(const Widget& item, float room)
{
    return item.Stretches(0) ? room : item.PreferredWidth();
}

std::vector<float> PreferredHeights(std::span<Widget* const> items, float room)
{
    std::vector<float> heights;
    for (const Widget* item : items)
        heights.push_back(item->PreferredHeight(WidthInColumn(*item, room)));
    return heights;
}

// Rounds up: 7 items in lines of 3 need 3 lines, and no items need none. The divisor must be
// positive.
int DivideUp(int count, int divisor)
{
    return (count + divisor - 1) / divisor;
}

} // namespace

REGISTER_CLASS(Layout, WidgetPart);
REGISTER_CLASS(LineLayout, Layout);
REGISTER_CLASS(RowLayout, LineLayout);
REGISTER_CLASS(ColumnLayout, LineLayout);
REGISTER_CLASS(GridLayout, Layout);

void Layout::Describe(TypeInfo<Layout>& type)
{
    type.Field("padding", &Layout::padding).Field("align", &Layout::align);
}

// Leaves out children that are inactive, doomed, without an enabled widget or set to ignore the
// layout. The pointers own nothing, so use them only while the children live.
std::vector<Widget*> Layout::Items() const
{
    std::vector<Widget*> items;
    for (const auto& child : GetObject().OwnedChildren()) {
        Widget* widget = child->IsActiveSelf() ? EnabledPart<Widget>(*child) : nullptr;
        if (widget && !widget->ignoreLayout && !child->IsDoomed())
            items.push_back(widget);
    }
    return items;
}

void LineLayout::Describe(TypeInfo<LineLayout>& type)
{
    type.Field("spacing", &LineLayout::spacing);
}

// In a room of 300 with a spacing of 10, take a fixed item of 80 and two of 50 that grow by 1 and
// 3. They use 200, so the spare 100 makes them 80, 75 and 125. In a room of 100 the spare is -100:
// the second shrinks to 25 and the third stops at 0.
std::vector<float> LineLayout::Share(std::span<Widget* const> items, std::vector<float> lengths, float room,
                                     int axis) const
{
    // Growing items start from their own size, not their content's, so that equal shares make equal cells.
    float shares = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i]->grow > 0) {
            shares += items[i]->grow;
            lengths[i] = items[i]->OwnSize()[axis];
        }
    }
    const float spare = room - Extent(lengths);
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i]->grow > 0)
            lengths[i] = std::max(lengths[i] + spare * items[i]->grow / shares, 0.0f);
    }
    return lengths;
}

float LineLayout::Extent(std::span<const float> lengths) const
{
    // Without items the unsigned `size() - 1` would wrap round to a huge number.
    return lengths.empty() ? 0 : std::accumulate(lengths.begin(), lengths.end(), spacing * (lengths.size() - 1));
}

float RowLayout::ContentWidth() const
{
    return Extent(PreferredWidths(Items())) + padding.Total().x;
}

float RowLayout::ContentHeight(float width) const
{
    const std::vector<Widget*> items = Items();
    // The same sharing as in Arrange, so that heights are measured at the widths the items will
    // really get.
    const std::vector<float> widths = Share(items, PreferredWidths(items), width - padding.Total().x, 0);
    float tallest = 0;
    for (size_t i = 0; i < items.size(); ++i)
        tallest = std::max(tallest, items[i]->PreferredHeight(widths[i]));
    return tallest + padding.Total().y;
}

void RowLayout::Arrange(const Rect& area)
{
    const Rect room = padding.Shrink(area);
    const Vector2 bias = PointOf(align);
    const std::vector<Widget*> items = Items();
    const std::vector<float> widths = Share(items, PreferredWidths(items), room.width, 0);

    // The bias is the share of the spare room that goes to the left: with 300 of room, 200 of
    // content and a bias of 0.5 the row starts 50 in.
    float left = room.x + (room.width - Extent(widths)) * bias.x;
    for (size_t i = 0; i < items.size(); ++i) {
        const float height = items[i]->Stretches(1) ? room.height : items[i]->PreferredHeight(widths[i]);
        Assign(*items[i], {left, room.y + (room.height - height) * bias.y, widths[i], height});
        left += widths[i] + spacing;
    }
}

float ColumnLayout::ContentWidth() const
{
    const std::vector<float> widths = PreferredWidths(Items());
    // The largest of an empty range is undefined, hence the test.
    return (widths.empty() ? 0 : std::ranges::max(widths)) + padding.Total().x;
}

float ColumnLayout::ContentHeight(float width) const
{
    return Extent(PreferredHeights(Items(), width - padding.Total().x)) + padding.Total().y;
}

void ColumnLayout::Arrange(const Rect& area)
{
    const Rect room = padding.Shrink(area);
    const Vector2 bias = PointOf(align);
    const std::vector<Widget*> items = Items();
    const std::vector<float> heights = Share(items, PreferredHeights(items, room.width), room.height, 1);

    // A bias of 1 starts at the top edge, and a lower one moves the column down by its share of
    // the spare room. Each cell's y is its bottom, so the height is taken off `top` first.
    float top = room.Max().y - (room.height - Extent(heights)) * (1 - bias.y);
    for (size_t i = 0; i < items.size(); ++i) {
        const float width = WidthInColumn(*items[i], room.width);
        Assign(*items[i], {room.x + (room.width - width) * bias.x, top - heights[i], width, heights[i]});
        top -= heights[i] + spacing;
    }
}

void GridLayout::Describe(TypeInfo<GridLayout>& type)
{
    type.Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns)
        .Field("rows", &GridLayout::rows);
}

float GridLayout::ContentWidth() const
{
    return Extent(Count(infinity)).x + padding.Total().x;
}

float GridLayout::ContentHeight(float width) const
{
    return Extent(Count(width - padding.Total().x)).y + padding.Total().y;
}

void GridLayout::Arrange(const Rect& area)
{
    const Rect room = padding.Shrink(area);
    const Vector2Int count = Count(room.width);
    const Vector2 extent = Extent(count);
    const Vector2 bottomLeft = room.Min() + (room.Size() - extent) * PointOf(align);

    int index = 0;
    for (Widget* item : Items()) {
        // Rows count from the bottom here but fill from the top. With 3 columns and 2 rows, index
        // 4 goes to column 1 of row 0, the middle of the bottom row.
        const Vector2 place(index % count.x, count.y - 1 - index / count.x);
        const Vector2 corner = bottomLeft + place * (cellSize + spacing);
        Assign(*item, Rect::FromMinMax(corner, corner + cellSize));
        ++index;
    }
}

Vector2Int GridLayout::Count(float width) const
{
    constexpr float tolerance = 0.01f;
    const int items = static_cast<int>(Items().size());
    // One spacing is added because the last column needs none after it. Three cells of 100 with
    // gaps of 12 need 324, and (324 + 12) / 112 is 3; the tolerance keeps a rounding error from
    // making that 2.
    const int fitting = FloorToInt((width + spacing.x + tolerance) / (cellSize.x + spacing.x));
    // `columns` wins over `rows`, and 7 items in 2 rows make 4 across. The minimum of 1 keeps the
    // divisions by it valid, even with no items.
    const int across = columns > 0 ? columns : std::max(rows > 0 ? DivideUp(items, rows) : std::min(fitting, items), 1);
    return {across, DivideUp(items, across)};
}

Vector2 GridLayout::Extent(Vector2Int count) const
{
    // Takes off the spacing after the last cell, which for a count of 0 would leave a negative
    // size.
    return Max(Vector2(count) * (cellSize + spacing) - spacing, Vector2(0));
}

} // namespace Platform
