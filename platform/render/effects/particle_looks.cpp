/*
 * Paints the built-in particle pictures by formula, side by side, and tells where each lies in the
 * row. A pixel's column picks the look, and its place within the cell gives shade and opacity.
 * Painter and lookup both rely on the order of the enum and on the same count, which keeps them in
 * step.
 */
#include "platform/render/effects/particle_looks.h"

#include "platform/model/mesh.h"

namespace Platform {
namespace {

// Counts up to the last look, so a new one has to go before Square or take its place here.
constexpr int lookCount = static_cast<int>(ParticleLook::Square) + 1;
constexpr int cellSize = 64;

/// 1 inside an edge and 0 outside it.
float Within(float distance, float edge, float softness)
{
    // Full up to `edge - softness` and gone at `edge`: with 0.95 and 0.07 the ring starts to fade
    // at 0.88.
    return SmoothStep(0, 1, (edge - distance) / softness);
}

Color Grey(float shade, float alpha)
{
    return {shade, shade, shade, alpha};
}

/// A heap of round billows, lighter towards their middles.
Color Smoke(Vector2 at)
{
    // Each is x, y and radius. None reaches further than 0.96 from the centre, so the cell's
    // border stays transparent.
    constexpr Vector3 billows[] = {{0, 0, 0.62f},          {0.42f, 0.2f, 0.48f},   {-0.05f, 0.46f, 0.46f},
                                   {-0.46f, 0.14f, 0.46f}, {-0.26f, -0.4f, 0.48f}, {0.34f, -0.36f, 0.44f}};
    float depth = 0;
    for (const Vector3& billow : billows)
        depth = std::max(depth, billow.z - Distance(at, Vector2(billow)));
    return Grey(0.8f + 0.45f * depth, SmoothStep(0, 1, depth / 0.26f));
}

/// `at` runs from -1 to 1 across the picture.
Color Paint(ParticleLook look, Vector2 at)
{
    const float radius = Length(at);
    const float angle = std::atan2(at.y, at.x);
    switch (look) {
    case ParticleLook::Soft:
        return Grey(1, Within(radius, 0.95f, 0.95f));
    case ParticleLook::Smoke:
        return Smoke(at);
    case ParticleLook::Spark:
        return Grey(1, Within(radius, 0.95f, 0.55f));
    case ParticleLook::Flash:
        // The sine vanishes at seven angles, which gives seven points that reach out to 0.97, with
        // dips to 0.5 between them.
        return Grey(1, Within(radius, 0.5f + 0.47f * std::pow(1 - std::abs(std::sin(angle * 3.5f)), 2.0f), 0.3f));
    case ParticleLook::Ring:
        return Grey(1, Within(radius, 0.95f, 0.07f) * std::pow(InverseLerp(0.45f, 0.88f, radius), 2.0f));
    case ParticleLook::Drop:
        return Grey(1 - 0.2f * Distance(at, {-0.3f, 0.3f}), Within(radius, 0.85f, 0.15f));
    case ParticleLook::Chip:
        return Grey(at.x > 0.4f * at.y ? 0.7f : 1,
                    Within(std::max({at.x + 0.5f * at.y, 0.6f * at.y - 1.2f * at.x, 0.2f * at.x - at.y, 0.8f * at.y}),
                           0.55f, 0.06f));
    case ParticleLook::Square:
        break;
    }
    return Grey(1, Within(std::max(std::abs(at.x), std::abs(at.y)), 0.92f, 0.06f));
}

} // namespace

Bitmap PaintParticleLooks()
{
    Bitmap picture(lookCount * cellSize, cellSize);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            // The half samples pixel centres: column 130 is the third pixel of cell 2, at 2.5 / 32
            // - 1, about -0.92.
            const Vector2 at = (Vector2(x % cellSize, y) + 0.5f) / (cellSize / 2.0f) - 1.0f;
            picture.At(x, y) = ToRgba(Paint(static_cast<ParticleLook>(x / cellSize), at));
        }
    return picture;
}

Rect UvOf(ParticleLook look)
{
    // Smoke, the second of eight, gets u from 0.125 to 0.25.
    return {static_cast<float>(look) / lookCount, 0, 1.0f / lookCount, 1};
}

} // namespace Platform
