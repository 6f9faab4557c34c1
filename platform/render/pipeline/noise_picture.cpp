/*
 * Paints a square picture of noise that repeats without a seam: clouds in red, the slope of the
 * water in green and blue, and its height in alpha. The layers draw their slopes one after another
 * from a single generator with a fixed seed, so the picture is the same each time, and adding,
 * moving or resizing a layer changes those declared after it.
 */
#include "platform/render/pipeline/noise_picture.h"

#include "platform/model/mesh.h"

namespace Platform {
namespace {

constexpr int side = 256;

/// Gradient noise in about -0.7..0.7 that repeats after `period` cells.
class TilingNoise {
public:
    TilingNoise(int period, RandomGenerator& random) : period(period)
    {
        for (int i = 0; i < period * period; ++i)
            slopes.push_back(Normalized(random.InsideUnitCircle()));
    }

    /// `place` runs from 0 to 1 across one repetition.
    float At(Vector2 place) const
    {
        const Vector2 scaled = glm::fract(place) * static_cast<float>(period);
        const Vector2Int cell = scaled;
        const Vector2 within = scaled - Vector2(cell);
        // The remainder wraps the far corners of the last cell to the first: with a period of 5,
        // cell 4 and x = 1 give column 0, so opposite edges meet.
        const auto corner = [&](int x, int y) {
            return Dot(slopes[(cell.y + y) % period * period + (cell.x + x) % period], within - Vector2(x, y));
        };
        return SmoothStep(SmoothStep(corner(0, 0), corner(1, 0), within.x),
                          SmoothStep(corner(0, 1), corner(1, 1), within.x), within.y);
    }

private:
    int period;
    std::vector<Vector2> slopes;
};

} // namespace

Bitmap PaintNoise()
{
    RandomGenerator random(7);
    const TilingNoise banks(5, random), heaps(11, random), puffs(24, random), wisps(50, random);
    const TilingNoise waves(9, random), ripples(20, random);
    const auto clouds = [&](Vector2 at) {
        return 0.55f * banks.At(at) + 0.34f * heaps.At(at) + 0.17f * puffs.At(at) + 0.07f * wisps.At(at);
    };
    const auto water = [&](Vector2 at) { return 0.6f * waves.At(at) + 0.25f * ripples.At(at); };

    constexpr float texel = 1.0f / side;
    constexpr float steepness = 12;
    Bitmap picture(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Vector2 at = Vector2(x, y) * texel;
            const float height = water(at);
            // Differences to the next texel right and up in y. In the last column that place is 1,
            // which At takes back to 0, so the slopes repeat as well.
            const Vector2 slope =
                (Vector2(water(at + Vector2(texel, 0)), water(at + Vector2(0, texel))) - height) * steepness;
            picture.At(x, y) = ToRgba({0.5f + clouds(at), 0.5f + slope.x, 0.5f + slope.y, 0.5f + height});
        }
    return picture;
}

} // namespace Platform
