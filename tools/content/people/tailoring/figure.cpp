/*
 * Collects painted shells and solids for a person and bakes them into one mesh per slot and one
 * shared texture. Bake flattens each shell through Grid, gives it a Chart with Pack, then paints
 * the chart and triangulates the shell into its slots. PaintChart goes from texel to surface and
 * Triangulate from surface to texel, so both must use the same margin, density and diagonals.
 * Solids keep their vertex colours and point at a blank corner of the texture. Positions are those
 * of the rest pose throughout.
 */
#include "tools/content/people/tailoring/figure.h"

using namespace Platform;

namespace Content {
namespace {

/// How many units of surface lie across the texture.
constexpr float textureSpan = 2.7f;
/// Texels painted round each shell, so that its neighbours do not bleed in at a distance.
constexpr int margin = 5;
/// The corner of the texture that is left white for solids.
constexpr int blankSize = 8;

/// A shell as a grid of points, with distances along its rows and columns.
class Grid {
public:
    // Each column is as wide as its widest gap on any ring, and each row as tall as its longest:
    // gaps of 0.02 and 0.05 make a column of 0.05. Narrow places therefore get more texels than
    // they need, never fewer. The vectors are sized through `shell`, so that member must stay
    // declared before them, and the shell must outlive the grid.
    explicit Grid(const Shell& shell) : shell(shell), across(Columns()), along(Rows())
    {
        for (int column = 1; column < Columns(); ++column) {
            float widest = 0;
            for (int row = 0; row < Rows(); ++row)
                widest = std::max(widest, Distance(At(row, column - 1), At(row, column)));
            across[column] = across[column - 1] + widest;
        }
        for (int row = 1; row < Rows(); ++row) {
            float longest = 0;
            for (int column = 0; column < Columns(); ++column)
                longest = std::max(longest, Distance(At(row - 1, column), At(row, column)));
            along[row] = along[row - 1] + longest;
        }
    }

    int Rows() const { return int(shell.rings.size()); }
    /// A closed ring repeats its first point, which the texture's seam needs twice.
    int Columns() const { return int(shell.rings.front().size()) + shell.closed; }
    Vector2 Size() const { return {across.back(), along.back()}; }
    Vector2 Flattened(int row, int column) const { return {across[column], along[row]}; }

    Vector3 At(int row, int column) const
    {
        const int count = int(shell.rings.front().size());
        // Column -1 of a closed ring is its last point and column `count` its first, so Normal can
        // step over the seam and gives both seam columns the same normal. Open shells and outer
        // rows clamp, which makes the differences there one-sided. All rings need as many points
        // as the first.
        const int index = shell.closed ? (column + count) % count : std::clamp(column, 0, count - 1);
        return shell.rings[std::clamp(row, 0, Rows() - 1)][index];
    }

    Vector3 Normal(int row, int column) const
    {

        const Vector3 round = At(row, column + 1) - At(row, column - 1);
        // On a ring shrunk to a point there is no direction round it, so the normal comes from the
        // plane of three points spread over the neighbouring ring. That plane faces up, hence the
        // flip for the bottom end. A shell needs at least two rings for this.
        if (Approximately(round, Axis::zero)) {
            const Ring& next = shell.rings[row == 0 ? 1 : row - 1];
            const Vector3 normal =
                Normalized(Cross(next[next.size() / 3] - next[0], next[2 * next.size() / 3] - next[0]));
            return row == 0 ? -normal : normal;
        }
        // Weighted by length, so that a narrow hem does not tilt the broad face beside it.
        return Normalized(Cross(round, At(row + 1, column) - At(row - 1, column)));
    }

    /// The diagonals mirror each other on the two halves, so that both are lit and painted alike.
    bool RisingDiagonal(int column) const { return 2 * column < Columns() - 1; }

    /// The point that the mesh's triangles show at a place of the flattened shell.
    Vector3 Surface(Vector2 flat) const
    {
        const auto [column, u] = Locate(across, shell.closed ? glm::mod(flat.x, across.back()) : flat.x);
        const auto [row, v] = Locate(along, flat.y);
        const bool rising = RisingDiagonal(column);
        const int from = rising ? column : column + 1;
        const int to = rising ? column + 1 : column;
        const float s = rising ? u : 1 - u;
        // The diagonal splits the cell, and the larger of `s` and `v` tells which triangle is hit.
        // The weights sum to one: s 0.75 and v 0.25 give 0.25, 0.5 and 0.25.
        const Vector3 corner = s > v ? At(row, to) : At(row + 1, from);
        return At(row, from) * (1 - std::max(s, v)) + corner * std::abs(s - v) + At(row + 1, to) * std::min(s, v);
    }

private:
    static std::pair<int, float> Locate(const std::vector<float>& marks, float distance)
    {
        // Leaving the first and last marks out of the search keeps the result a valid span even
        // for distances in the margin. With marks 0, 1 and 3, distance 2 gives span 1 and fraction
        // 0.5. At least two marks are needed.
        const auto after = std::upper_bound(marks.begin() + 1, marks.end() - 1, distance);
        return {int(after - marks.begin()) - 1, InverseLerp(*(after - 1), *after, distance)};
    }

    const Shell& shell;
    std::vector<float> across;
    std::vector<float> along;
};

/// A shell's place in the texture.
struct Chart {
    // Corner and size include the margin on every side.
    Vector2Int corner;
    Vector2Int size;
    float density = 0; ///< texels a unit
};

/// Sets the charts in shelves, tallest first, and returns the height that they take.
int Pack(std::vector<Chart>& charts, int width)
{
    // Pointers are sorted instead of the charts, because Bake matches charts to shells by index.
    std::vector<Chart*> order;
    for (Chart& chart : charts)
        order.push_back(&chart);
    std::ranges::stable_sort(order, std::greater(), [](const Chart* chart) { return chart->size.y; });

    std::vector<Vector2Int> shelfEnds;
    int height = blankSize;
    for (Chart* chart : order) {
        // The first shelf with room wins, and tallest-first order ensures that a later chart fits
        // its height. At width 100, charts of 60x30, 50x20 and 40x10 land at (0, 8), (0, 38) and
        // (60, 8), and the height is 58. No chart may be wider than the texture.
        auto shelf = std::ranges::find_if(shelfEnds, [&](Vector2Int end) { return end.x + chart->size.x <= width; });
        if (shelf == shelfEnds.end()) {
            shelf = shelfEnds.insert(shelf, {0, height});
            height += chart->size.y;
        }
        chart->corner = *shelf;
        shelf->x += chart->size.x;
    }
    return height;
}

void PaintChart(const Shell& shell, const Chart& chart, Image& texture)
{
    const Grid grid(shell);
    for (int y = 0; y < chart.size.y; ++y) {
        for (int x = 0; x < chart.size.x; ++x) {
            // This is the inverse of the texel placement in Triangulate, taken at texel centres.
            // Margin texels fall outside the shell; on a closed one they wrap and take the colour
            // from across the seam.
            const Vector2 flat = (Vector2(x - margin, y - margin) + 0.5f) / chart.density;
            texture.At(chart.corner.x + x, chart.corner.y + y) = shell.paint.At(grid.Surface(flat), 1 / chart.density);
        }
    }
}

Mesh Triangulate(const Shell& shell, const Chart& chart, Vector2 textureSize)
{
    const Grid grid(shell);
    Mesh mesh;
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int column = 0; column < grid.Columns(); ++column) {
            const Vector2 texel = Vector2(chart.corner + margin) + grid.Flattened(row, column) * chart.density;
            Vertex vertex{grid.At(row, column), grid.Normal(row, column), texel / textureSize, Color::white,
                          shell.finish};
            // Runs after the normal is set because a skinning may change it. An empty function
            // would throw here.
            shell.skinning(vertex);
            mesh.vertices.push_back(vertex);
        }
    }
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3 corner = mesh.vertices[a].position;
        // Cells beside a ring shrunk to a point have a triangle without area, which is dropped.
        // The limit is on the squared cross product, so it means an area of 5e-8.
        if (LengthSquared(Cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner)) > 1e-14f)
            mesh.indices.insert(mesh.indices.end(), {a, b, c});
    };
    for (int row = 0; row + 1 < grid.Rows(); ++row) {
        for (int column = 0; column + 1 < grid.Columns(); ++column) {
            const std::uint32_t low = row * grid.Columns() + column;
            const std::uint32_t high = low + grid.Columns();
            add(low, low + 1, grid.RisingDiagonal(column) ? high + 1 : high);
            add(grid.RisingDiagonal(column) ? low : low + 1, high + 1, high);
        }
    }
    return mesh;
}

/// What faces the ground sees less of the sky, whatever the pose.
void ShadeUndersides(Mesh& mesh)
{
    for (Vertex& vertex : mesh.vertices) {
        // The factor is 0.78 facing straight down, 0.89 at a normal y of -0.5 and 1 when level.
        // Glowing surfaces keep their colour.
        if (vertex.finish.glow == 0)
            vertex.color = Palette::Shade(vertex.color, Lerp(0.78f, 1.0f, vertex.normal.y + 1));
    }
}

Mesh WithMirrorImage(Mesh mesh)
{
    Mesh image = mesh;
    for (Vertex& vertex : image.vertices) {
        vertex.position = Mirror(vertex.position);
        vertex.normal = Mirror(vertex.normal);
        for (std::uint8_t& joint : vertex.joints)
            joint = std::uint8_t(Mirror(Bone(joint)));
    }
    // Mirroring turns triangles inside out; reversing the whole index list restores their winding
    // and keeps each triple together.
    std::ranges::reverse(image.indices);
    return mesh += image;
}

} // namespace

std::string NameOf(Slot slot)
{
    // Indexed by the enum's value, so the order must follow Slot.
    constexpr const char* names[] = {"Head",   "Face",  "Body",  "Arms",         "Forearms",      "Hands",
                                     "Thighs", "Shins", "Foots", "ExternalBody", "ExternalFoots", "Cloak"};
    return names[int(slot)];
}

Skinning Rigid(Bone bone)
{
    return [=](Vertex& vertex) { vertex.joints = {std::uint8_t(bone)}; };
}

Shell& Shell::Paint(Paintwork paintwork, Finish surface)
{
    // Both paint and finish are replaced, so a call without a finish resets it. The returned
    // reference must not be kept when the shell is a temporary.
    paint = std::move(paintwork);
    finish = surface;
    return *this;
}

void Figure::Add(Slot slot, Shell shell)
{
    shells.push_back({std::move(shell), slot});
}

void Figure::AddPair(Slot slot, Shell shell)
{
    shells.push_back({std::move(shell), slot, true});
}

void Figure::AddLimbs(Slot upper, Slot lower, Bone joint, Shell shell)
{
    // The joint's height at rest becomes the dividing line. The other shells keep the default of
    // minus infinity, which leaves nothing for a lower slot.
    shells.push_back({std::move(shell), upper, true, lower, RestPosition(joint).y});
}

void Figure::Add(Slot slot, Bone bone, Mesh solid)
{
    solids[slot] += solid.Bind(int(bone));
}

void Figure::AddPair(Slot slot, Bone bone, Mesh solid)
{
    // Binding comes first, so that the mirrored copy is moved to the opposite bone.
    solids[slot] += WithMirrorImage(solid.Bind(int(bone)));
}

Figure::Baked Figure::Bake(int width) const
{
    std::vector<Chart> charts;
    for (const PlacedShell& placed : shells) {
        const Vector2 size = Grid(placed.shell).Size();
        // At width 1024 the usual density is about 379 texels a unit. The second limit keeps chart
        // and margins within the width, with one texel spare for rounding up.
        const float density = std::min(placed.shell.detail * width / textureSpan, (width - 2 * margin - 1) / size.x);
        charts.push_back({.size = Vector2Int(glm::ceil(size * density)) + 2 * margin, .density = density});
    }
    const int height = Pack(charts, width);
    const Vector2 textureSize(width, height);

    Baked baked{solids, Image(width, height)};
    // Must run while the parts hold only solids, since it overwrites every texture coordinate.
    for (auto& [slot, mesh] : baked.parts) {
        for (Vertex& vertex : mesh.vertices)
            vertex.uv = Vector2(blankSize / 2) / textureSize;
    }
    for (size_t i = 0; i < shells.size(); ++i) {
        const PlacedShell& placed = shells[i];
        PaintChart(placed.shell, charts[i], baked.texture);
        Mesh upper = Triangulate(placed.shell, charts[i], textureSize);
        // The mirror image keeps the texture coordinates, so both sides share one chart.
        if (placed.paired)
            upper = WithMirrorImage(upper);
        Mesh lower = upper;
        // The two conditions are exact opposites, so each face lands in one slot and none is lost
        // or doubled.
        baked.parts[placed.slot] += upper.RemoveFaces([&](Vector3 at, Vector3) { return at.y < placed.divide; });
        baked.parts[placed.lowerSlot] += lower.RemoveFaces([&](Vector3 at, Vector3) { return at.y >= placed.divide; });
    }
    for (auto& [slot, mesh] : baked.parts)
        ShadeUndersides(mesh.Weld());
    return baked;
}

Mesh Figure::Baked::Joined(const std::vector<Slot>& slots) const
{
    Mesh joined;
    // Slots without a mesh are skipped; a slot listed twice is added twice.
    for (const Slot slot : slots) {
        if (const auto part = parts.find(slot); part != parts.end())
            joined += part->second;
    }
    return joined;
}

} // namespace Content
