#pragma once

#include "platform/ui/widget.h"

namespace Platform {

/// Places the widgets of its active children, in their order. Their anchors and positions are then ignored.
class Layout : public WidgetPart, public Measurable {
public:
    static void Describe(TypeInfo<Layout>& type);

    /// Hands each child its cell of `area`.
    virtual void Arrange(const Rect& area) = 0;

    Insets padding;
    Anchor align = Anchor::Center; ///< where the children go when there is room to spare

protected:
    std::vector<Widget*> Items() const;
    static void Assign(Widget& item, const Rect& cell) { item.cell = cell; }

    void OnEnable() override { GetWidget().UpdateLayout(); }
};

/// What a row and a column share. Along the line each child gets its preferred length and, by its `grow`, a share of
/// what is left or missing. Across it, a child without a size of its own stretches.
class LineLayout : public Layout {
public:
    static void Describe(TypeInfo<LineLayout>& type);

    float spacing = 12;

protected:
    /// The lengths of the items in `room`, given what they prefer.
    std::vector<float> Share(std::span<Widget* const> items, std::vector<float> lengths, float room, int axis) const;
    float Extent(std::span<const float> lengths) const;
};

/// Left to right.
class RowLayout : public LineLayout {
public:
    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange(const Rect& area) override;
};

/// Top to bottom.
class ColumnLayout : public LineLayout {
public:
    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange(const Rect& area) override;
};

/// Equal cells in reading order.
class GridLayout : public Layout {
public:
    static void Describe(TypeInfo<GridLayout>& type);

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange(const Rect& area) override;

    Vector2 cellSize{100, 100};
    Vector2 spacing{12, 12};
    int columns = 0; ///< 0 for as many as `rows` needs or, without those, as fit
    int rows = 0;

private:
    /// Columns and rows.
    Vector2Int Count(float width) const;
    Vector2 Extent(Vector2Int count) const;
};

} // namespace Platform
