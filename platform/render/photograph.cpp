/*
 * Takes a still picture of an object off screen. Photograph collects the enabled renderers, builds
 * a View, and either puts the camera where the setup says or backs it away until the points fit;
 * the shared ViewPainter then draws into a framebuffer made for this one picture. The film is
 * resolved before it is read back, then its colours are divided by alpha, and a picture drawn at
 * double size is halved last. DrawnBounds gathers vertices the same way, so it measures what an
 * unframed fit would use.
 */
#include "platform/render/photograph.h"

#include "platform/render/pipeline/view_painter.h"

namespace Platform {
namespace {

constexpr int shadowMapSize = 2048;
constexpr int samples = 4;
constexpr int largestDoubled = 1024; ///< a picture up to this size is drawn at twice the size and reduced
constexpr float margin = 1.06f;
constexpr float sceneShadowRadius = 60;

std::vector<Renderer*> RenderersOf(Object& subject)
{
    std::vector<Renderer*> renderers;
    for (const Ref<Renderer>& renderer : subject.GetComponentsInChildren<Renderer>())
        if (renderer->IsEnabled())
            renderers.push_back(renderer.Get());
    return renderers;
}

// Takes each vertex to world space, so a fit follows the drawn shape and not a loose box. A
// renderer whose shape has no mesh adds nothing.
std::vector<Vector3> DrawnPoints(std::span<Renderer* const> renderers)
{
    std::vector<Vector3> points;
    for (Renderer* renderer : renderers)
        if (const Shape shape = renderer->ShapeFor({}); shape.mesh)
            for (const Vertex& vertex : shape.mesh->vertices)
                points.push_back(MultiplyPoint(shape.toWorld, vertex.position));
    return points;
}

std::vector<Vector3> CornersOf(const Bounds& box)
{
    std::vector<Vector3> corners;
    // The three bits of i choose the low or high side on x, y and z: 5 is binary 101 and gives
    // Vector3(1, 0, 1).
    for (int i = 0; i < 8; ++i)
        corners.push_back(box.Min() + box.size * Vector3(i & 1, i >> 1 & 1, i >> 2));
    return corners;
}

Bounds BoundsOf(std::span<const Vector3> points)
{
    // Starting at the first point keeps the origin out of the box when the points lie away from
    // it.
    Bounds box{points.empty() ? Axis::zero : points.front()};
    for (const Vector3& point : points)
        box.Encapsulate(point);
    return box;
}

/// Places the view, whose rotation and lens are set, so that the points just fit.
void Fit(View& view, std::vector<Vector3> points, const PhotoSetup& setup)
{
    // Until the position is set, the work is done along the camera's own axes, where x and y span
    // the picture and z is depth.
    for (Vector3& point : points)
        point = Inverse(view.rotation) * point;
    const Bounds box = BoundsOf(points);
    // With no points or only one the extents are zero; the floor still keeps the far plane (0.02)
    // beyond the near one (0.0002).
    const float radius = std::max(Length(box.Extents()), 0.01f);
    const float aspect = static_cast<float>(setup.width) / static_cast<float>(setup.height);

    float distance = 0;
    if (view.lens.orthographic) {
        // Dividing by the aspect turns a half width into the half height it needs: extents of 4 by
        // 1 at aspect 2 give max(1, 2) * 1.06 = 2.12 at zoom 1.
        view.lens.orthographicSize = std::max(box.Extents().y, box.Extents().x / aspect) * margin / setup.zoom;
        distance = 2 * radius;
    } else {
        const Vector2 spread = view.lens.HalfExtent(1, aspect) / margin * setup.zoom;
        for (const Vector3& point : points) {
            const Vector2 needed = glm::abs(Vector2(point - box.center)) / spread;
            // A point in front of the centre needs the camera farther back: 2 to the side at a
            // spread of 0.5 needs a depth of 4, and 1 in front of the centre makes that 5.
            distance = std::max(distance, std::max(needed.x, needed.y) - (point.z - box.center.z));
        }
    }
    view.position = view.rotation * (box.center + Axis::back * distance);
    // A camera close to a large subject would get a negative near plane: radius 5 at distance 8
    // gives -2, so 0.1 is used instead.
    view.lens.nearClipPlane = std::max(distance - 2 * radius, radius / 50);
    view.lens.farClipPlane = distance + 2 * radius;
    view.shadowCenter = view.rotation * box.center;
    view.shadowRadius = radius * 1.25f;
}

void Place(View& view, const PhotoSetup& setup)
{
    view.position = *setup.position;
    view.lens.farClipPlane = setup.farClipPlane;
    view.shadowRadius = sceneShadowRadius;
    // The centre lies 30 ahead of the camera, so the radius of 60 reaches 90 ahead and 30 behind.
    view.shadowCenter = view.position + view.rotation * Axis::forward * sceneShadowRadius / 2.0f;
    view.farShadows = true;
    if (!setup.background)
        view.hazeDistance = setup.farClipPlane;
}

/// Blending and smoothing leave colours multiplied by their alpha.
void Unpremultiply(Bitmap& picture)
{
    // Alpha 0 cannot be divided by and 255 changes nothing. A channel of 64 at alpha 128 becomes
    // 127; one that rounding left above its alpha would pass 255, hence the limit.
    for (Rgba& pixel : picture.Pixels())
        if (pixel.a > 0 && pixel.a < 255)
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = static_cast<std::uint8_t>(std::min(*channel * 255 / pixel.a, 255));
}

} // namespace

Bitmap Photograph(Object& subject, const PhotoSetup& setup)
{
    const std::vector<Renderer*> renderers = RenderersOf(subject);
    View view{
        .renderers = renderers,
        .closeUp = !setup.position,
        .rotation = Euler(setup.pitch, setup.yaw, 0),
        .lens = {.fieldOfView = setup.fieldOfView, .orthographic = setup.fieldOfView == 0},
        .clear = setup.background ? ClearMode::SolidColor : ClearMode::Skybox,
        .background = setup.background.value_or(Color::black),
        .sunRotation = Euler(40, setup.yaw + 35, 0), // over the photographer's left shoulder
        .shadowMapSize = shadowMapSize,
    };
    if (!setup.background) {
        view.sunRotation = Light::DefaultRotation();
        view.TakeSceneLight();
    }
    if (setup.position)
        Place(view, setup);
    else
        Fit(view, setup.framing ? CornersOf(*setup.framing) : DrawnPoints(renderers), setup);

    // Edges are smoothed in one of two ways: 512 x 512 is drawn at 1024 x 1024 with one sample,
    // 1500 x 800 at its own size with four.
    const int scale = std::max(setup.width, setup.height) <= largestDoubled ? 2 : 1;
    Framebuffer film;
    film.Allocate(setup.width * scale, setup.height * scale, scale == 1 ? samples : 1);
    ViewPainter::Shared().BeginFrame();
    ViewPainter::Shared().Paint(view, film);
    film.Resolve();

    Bitmap picture = film.Read();
    Unpremultiply(picture);
    return scale == 1 ? picture : picture.Halved();
}

Bounds DrawnBounds(Object& subject)
{
    return BoundsOf(DrawnPoints(RenderersOf(subject)));
}

} // namespace Platform
