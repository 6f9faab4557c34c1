/*
 * Provides debugging aids for the camera: ring meshes, short-lived marker spheres, named
 * stopwatches, edit controls and object helpers. The groups are independent of one another and
 * hold little state: the spheres live in a fixed set of slots on one component under the camera
 * root, and the stopwatches in one map keyed by name. The edit controls return whether the user
 * changed something, so a caller can react only then. Many of the object helpers accept a null
 * object and do nothing with it.
 */
#include "camera/utils/debug_tools.h"

#include "camera/config/config.h"
#include "camera/rig/camera_instance.h"
#include "platform/base/debugger.h"
#include "platform/input/devices.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

#include <chrono>
#include <map>

namespace Game {

REGISTER_CLASS(Utils::DebugDraw, Component);
REGISTER_CLASS(CameraTuningPanel, DebugPanel);

namespace {

// Makes a material for each call, so that recolouring one debug shape leaves the others alone.
Ref<Material> VertexLit(Color color)
{
    auto material = Assets::Create<Material>();
    material->SetMainColor(color);
    return material;
}

} // namespace

// Builds a flat elliptical band in the xz plane, with radiusA along x and radiusB along z. Each
// step adds an outer and an inner vertex, so step i owns vertices 2i and 2i + 1, and the index
// loop depends on that order.
void RingPrimitive::GenerateGeometry(Mesh& mesh, float radiusA, float radiusB, float thickness, int segments)
{
    radiusA = std::clamp(radiusA, 0.0f, 100.0f);
    radiusB = std::clamp(radiusB, 0.0f, 100.0f);
    thickness = std::clamp(thickness, 0.0f, 100.0f);
    // Three segments is the least that encloses an area, so that floor is applied after the upper
    // limit.
    const int n = std::max(std::min(segments, MaxSegments), 3);
    mesh.Clear();
    // Equal radii give 0.5, which spreads the outer edge over texture coordinates 0 to 1; the same
    // value stands in when radiusB is zero and the division is impossible.
    const float k = radiusB > 0 ? radiusA / radiusB * 0.5f : 0.5f;
    for (int i = 0; i < n; ++i) {
        const float theta = static_cast<float>(i) / static_cast<float>(n) * 2 * std::numbers::pi_v<float>;
        const float s = std::sin(theta);
        const float c = std::cos(theta);
        Vertex outer;
        outer.position = {radiusA * s, 0, radiusB * c};
        outer.normal = {0, -1, 0};
        outer.uv = {k * s + 0.5f, k * c + 0.5f};
        Vertex inner;
        inner.position = {(radiusA - thickness) * s, 0, (radiusB - thickness) * c};
        inner.normal = {0, -1, 0};
        inner.uv = {0.5f * s + 0.5f, 0.5f * c + 0.5f};
        mesh.vertices.push_back(outer);
        mesh.vertices.push_back(inner);
    }
    for (int i = 0; i < n; ++i) {
        const auto v = static_cast<std::uint32_t>(2 * i);
        const bool last = i == n - 1;
        // The last segment joins back to vertices 0 and 1. With three segments the first uses 0,
        // 1, 3 and 2, 0, 3, while the last, at v = 4, uses 4, 5, 1 and 0, 4, 1, since vertices 6
        // and 7 do not exist.
        const std::array<std::uint32_t, 6> quad = last ? std::array<std::uint32_t, 6>{v, v + 1, 1, 0, v, 1}
                                                       : std::array<std::uint32_t, 6>{v, v + 1, v + 3, v + 2, v, v + 3};
        // Each triangle has its first two corners swapped: the ring faces down until it is turned over.
        mesh.indices.insert(mesh.indices.end(), {quad[1], quad[0], quad[2], quad[4], quad[3], quad[5]});
    }
    mesh.Commit();
}

// Rebuilds the ring's existing mesh in place, so every renderer sharing that mesh changes too. A
// ring without a renderer or mesh is left alone.
void RingPrimitive::Generate(Object& ring, float radiusA, float radiusB, float thickness, int segments)
{
    if (const Ref<MeshRenderer> renderer = ring.GetComponent<MeshRenderer>(); renderer && renderer->mesh)
        GenerateGeometry(*renderer->mesh, radiusA, radiusB, thickness, segments);
}

Ref<Object> RingPrimitive::Create(float radiusA, float radiusB, float thickness, int segments, Color color)
{
    const Ref<Object> ring = Object::Create("DebugRing");
    const Ref<Mesh> mesh = Assets::Create<Mesh>();
    GenerateGeometry(*mesh, radiusA, radiusB, thickness, segments);
    ring->AddComponent<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.mesh = mesh;
        renderer.castsShadows = false;
        renderer.SetSharedMaterial(VertexLit(color));
    });
    // The geometry is built facing down; half a turn about the right axis makes it face up.
    ring->SetRotation(AngleAxis(180, Axis::right) * ring->Rotation());
    return ring;
}

void Utils::DebugDraw::Describe(TypeInfo<DebugDraw>& type)
{
    type.Method("Sphere", &DebugDraw::Sphere);
}

// Searches under the camera root on each call and creates the component only when none is there,
// so callers share one set of spheres.
Ref<Utils::DebugDraw> Utils::DebugDraw::Instance()
{
    return CameraInstance::CreateInstance<DebugDraw>("DebugDraw");
}

void Utils::DebugDraw::Sphere(Vector3 position, float scale, Color color, int frames)
{
    // Takes the first slot that is empty or whose sphere is hidden. If all are showing, the one
    // with the fewest frames left is reused: with timers 5, 2 and 9, the second.
    Slot* chosen = nullptr;
    for (Slot& slot : slots)
        if (!chosen && (!slot.sphere || !slot.sphere->IsActiveSelf()))
            chosen = &slot;
    if (!chosen)
        chosen = &*std::ranges::min_element(slots, {}, &Slot::timer);
    if (!chosen->sphere) {
        chosen->sphere = Object::Create("DebugSphere", &Root());
        chosen->sphere->AddComponent<MeshRenderer>([&](MeshRenderer& renderer) {
            renderer.mesh = Assets::Load<Mesh>("shapes/sphere");
            renderer.castsShadows = false;
            renderer.SetSharedMaterial(VertexLit(color));
        });
    }
    chosen->sphere->SetActive(true);
    chosen->sphere->SetPosition(position);
    chosen->sphere->SetLocalScale(Vector3(scale));
    // A reused sphere still has the colour of its last use. Each sphere got its own material on
    // creation, so this recolours no other.
    if (const Ref<MeshRenderer> renderer = chosen->sphere->GetComponent<MeshRenderer>())
        renderer->SharedMaterial()->SetMainColor(color);
    // Showing for 2 frames, the timer goes to 1, then 0, and the third OnFrame hides the sphere.
    chosen->timer = frames;
}

// The spheres hang from a child object so that Enabled can hide them all without switching off the
// object that runs OnFrame.
Object& Utils::DebugDraw::Root()
{
    if (!root)
        root = Object::Create("Spheres", &GetObject());
    return *root;
}

void Utils::DebugDraw::OnFrame()
{
    Root().SetActive(Enabled);
    for (Slot& slot : slots) {
        if (!slot.sphere)
            continue;
        if (--slot.timer < 0)
            slot.sphere->SetActive(false);
    }
}

namespace Profiler {

namespace {

// The started time counts only while running is true; elapsed holds the time of a finished run.
struct Stopwatch {
    std::chrono::steady_clock::time_point started;
    std::chrono::steady_clock::duration elapsed{};
    bool running = false;
};

std::map<std::string, Stopwatch>& Watches()
{
    static std::map<std::string, Stopwatch> watches;
    return watches;
}

} // namespace

// Starting a key that is already running discards the time measured so far.
void Start(const std::string& key)
{
    Stopwatch& watch = Watches()[key];
    watch.elapsed = {};
    watch.started = std::chrono::steady_clock::now();
    watch.running = true;
}

// A second Stop adds nothing, because running is already false. Stopping an unknown key creates an
// entry with zero time, which then shows up in the results.
void Stop(const std::string& key)
{
    Stopwatch& watch = Watches()[key];
    if (watch.running)
        watch.elapsed += std::chrono::steady_clock::now() - watch.started;
    watch.running = false;
}

std::string GetResults()
{
    std::string lines;
    for (const auto& [key, watch] : Watches()) {
        // A running watch is reported up to now without being stopped or changed.
        const auto elapsed =
            watch.running ? watch.elapsed + (std::chrono::steady_clock::now() - watch.started) : watch.elapsed;
        const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
        // Milliseconds are cut to whole numbers: 2500 microseconds print as 2 [ms] and 2500 [us].
        lines += fmt::format("{} {} [ms] | {} [us]\n", key, micro / 1000, micro);
    }
    return lines;
}

} // namespace Profiler

namespace GUIUtils {

bool SliderEdit(const std::string& label, float min, float max, float& value)
{
    float edited = value;
    if (!DebugGui::Slider(label, edited, min, max))
        return false;
    // Clamped in case the control hands back a number beyond its ends. A value already out of
    // range stays as it is until the user edits it.
    value = std::clamp(edited, min, max);
    return true;
}

bool SliderEdit(const std::string& label, int min, int max, int& value)
{
    int edited = value;
    if (!DebugGui::Slider(label, edited, min, max))
        return false;
    value = std::clamp(edited, min, max);
    return true;
}

bool Toggle(const std::string& label, bool& value)
{
    return DebugGui::Toggle(label, value);
}

bool String(const std::string& label, std::string& input)
{
    return DebugGui::TextField(label, input);
}

namespace {

template <int N>
bool Components(const std::string& label, std::array<float, N>& values)
{
    bool changed = false;
    DebugGui::Row([&] {
        DebugGui::Label(label);
        for (int i = 0; i < N; ++i) {
            std::string text = fmt::format("{}", values[i]);
            // The label and index together give each field of the row its own name.
            if (DebugGui::TextField(fmt::format("##{}{}", label, i), text)) {
                char* end = nullptr;
                const float parsed = std::strtof(text.c_str(), &end);
                // When strtof reads no number, end stays at the start of the text, so an empty
                // field or "abc" keeps the old value, while "1.5x" gives 1.5.
                if (end != text.c_str()) {
                    values[i] = parsed;
                    changed = true;
                }
            }
        }
    });
    return changed;
}

} // namespace

bool Vector2(const std::string& label, Platform::Vector2& value)
{
    std::array<float, 2> values{value.x, value.y};
    if (!Components<2>(label, values))
        return false;
    const Platform::Vector2 edited(values[0], values[1]);
    // Retyping the same number is not reported as a change; the edit must move the value by at
    // least about 0.00001. Smaller differences are still stored.
    const bool changed = LengthSquared(edited - value) >= 1e-10f;
    value = edited;
    return changed;
}

bool Vector3(const std::string& label, Platform::Vector3& value)
{
    std::array<float, 3> values{value.x, value.y, value.z};
    if (!Components<3>(label, values))
        return false;
    const Platform::Vector3 edited(values[0], values[1], values[2]);
    const bool changed = LengthSquared(edited - value) >= 1e-10f;
    value = edited;
    return changed;
}

void Separator(const std::string& label, float)
{
    DebugGui::Separator(label);
}

bool Selection(const std::string&, std::span<const std::string>, int&)
{
    return false;
}

std::optional<int> EnumSelection(const std::string&, int, bool&)
{
    return std::nullopt;
}

} // namespace GUIUtils

namespace Popup {

// The button opens and closes the list, whose entries are drawn as buttons while showList is true.
// Returns true only on the call in which an entry is picked.
bool List(const std::string& buttonContent, bool& showList, int& listEntry, std::span<const std::string> list,
          const std::function<void(int)>& callBack)
{
    if (DebugGui::Button(buttonContent + "##PopupList"))
        showList = !showList;
    if (!showList)
        return false;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        if (DebugGui::Button(fmt::format("{}##PopupList{}", list[i], i))) {
            // The choice is stored and the list closed before the callback, so that the callback
            // sees the final state and may change it.
            listEntry = i;
            showList = false;
            if (callBack)
                callBack(i);
            return true;
        }
    }
    return false;
}

} // namespace Popup

namespace Compatibility {

void SetActive(Ref<Object> object, bool status)
{
    if (object)
        object->SetActive(status);
}

bool IsActive(Ref<Object> object)
{
    return object && object->IsActive();
}

void SetActiveRecursively(Ref<Object> object, bool status)
{
    if (!object)
        return;
    // Children go first, so when a branch is switched on they are already set by the time their
    // parent becomes active.
    for (const Ref<Object>& child : object->Children())
        SetActiveRecursively(child, status);
    object->SetActive(status);
}

// Only the renderers are switched, so the objects stay active and their other components are
// unaffected.
void SetVisible(Ref<Object> object, bool status, bool includeInactive)
{
    if (!object)
        return;
    const Inactive inactive = includeInactive ? Inactive::Include : Inactive::Skip;
    for (const Ref<MeshRenderer>& renderer : object->GetComponentsInChildren<MeshRenderer>(inactive))
        renderer->SetEnabled(status);
    for (const Ref<SkinnedMeshRenderer>& renderer : object->GetComponentsInChildren<SkinnedMeshRenderer>(inactive))
        renderer->SetEnabled(status);
}

void EnableCollider(Ref<Object> object, bool status)
{
    if (!object)
        return;
    // Colliders on inactive objects are included, so that they are in the requested state when
    // those objects are activated later.
    for (const Ref<Collider>& collider : object->GetComponentsInChildren<Collider>(Inactive::Include))
        collider->SetEnabled(status);
}

void Destroy(Ref<Object> object)
{
    // The qualified name calls the platform's function instead of this one.
    if (object)
        Platform::Destroy(object);
}

// Averages the bounds' centres without weighting by size: centres at x 0 and 4 give 2. A skinned
// mesh is used only when no plain mesh renderer is found, and the object's own position when there
// is neither. Null gives the origin.
Vector3 GetCentroid(Ref<Object> object)
{
    if (!object)
        return Vector3(0);
    const auto renderers = object->GetComponentsInChildren<MeshRenderer>();
    if (!renderers.empty()) {
        Vector3 sum(0);
        for (const Ref<MeshRenderer>& renderer : renderers)
            sum += renderer->WorldBounds().center;
        return sum / static_cast<float>(renderers.size());
    }
    if (const Ref<SkinnedMeshRenderer> skinned = object->GetComponentInChildren<SkinnedMeshRenderer>())
        return skinned->WorldBounds().center;
    return object->Position();
}

void SetCursorVisible(bool visible)
{
    // Visibility and locking are one state here: showing the cursor also releases it, and
    // whichever of this and LockCursor is called last decides.
    Devices::SetPointerCaptured(!visible);
}

void LockCursor(bool locked)
{
    Devices::SetPointerCaptured(locked);
}

bool IsCursorLocked()
{
    return Devices::PointerCaptured();
}

} // namespace Compatibility

namespace Debug {

void Assert(bool condition, std::string_view message)
{
    if (condition)
        return;
    // Logged before the break, so the message is already out when execution stops. The full name
    // is needed because this namespace has its own Log function.
    Platform::Log::Error("Assert! {}", message);
    Debugger::Break();
}

void Log(Ref<Object> object)
{
    Platform::Log::Info("{}", object ? object->Path() : std::string("null"));
}

void ClearLog() {}

} // namespace Debug

void CameraTuningPanel::OnDebugGui()
{
    // Configs on inactive objects are included, so the settings of a mode that is switched off can
    // be tuned too.
    for (const Ref<Config>& config : FindAllInScenes<Config>(Inactive::Include))
        if (config->IsLiveGUIEnabled())
            config->GUIWindow();
}

} // namespace Game
