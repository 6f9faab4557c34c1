#pragma once

#include "core/game.h"
#include "platform/ui/debug_gui.h"

namespace Platform {
class Mesh;
}

namespace Game {

/// A flat elliptic ring, drawn around the camera's target to show the dead zone of the pivot.
class RingPrimitive {
public:
    static constexpr int MaxSegments = 100;

    /// A new object "DebugRing" that shows the ring in `color`, facing up.
    static Ref<Object> Create(float radiusA, float radiusB, float thickness, int segments, Color color);
    static void Generate(Object& ring, float radiusA, float radiusB, float thickness, int segments);
    static void GenerateGeometry(Mesh& mesh, float radiusA, float radiusB, float thickness, int segments);
};

namespace Utils {

/// Short-lived spheres for looking at points in play: twenty at most, the oldest reused. All of them show only while
/// `Enabled` is set.
class DebugDraw : public Component {
public:
    static void Describe(TypeInfo<DebugDraw>& type);

    static constexpr int Slots = 20;
    static inline bool Enabled = true;

    static Ref<DebugDraw> Instance();
    /// Shows a sphere for `frames` frames.
    void Sphere(Vector3 position, float scale, Color color, int frames);

private:
    struct Slot {
        Ref<Object> sphere;
        int timer = -1;
    };

    void OnFrame() override;
    Object& Root();

    Ref<Object> root; ///< holds the spheres; shown while `Enabled`
    std::array<Slot, Slots> slots;
};

} // namespace Utils

/// Stopwatches by name, for timing parts of a frame while tuning.
namespace Profiler {
void Start(const std::string& key);
void Stop(const std::string& key);
/// One line per key: its milliseconds and microseconds.
std::string GetResults();
} // namespace Profiler

/// The rows of the tuning windows, one control each; every one says whether the value changed.
namespace GUIUtils {
bool SliderEdit(const std::string& label, float min, float max, float& value);
bool SliderEdit(const std::string& label, int min, int max, int& value);
bool Toggle(const std::string& label, bool& value);
bool String(const std::string& label, std::string& input);
bool Vector2(const std::string& label, Platform::Vector2& value);
bool Vector3(const std::string& label, Platform::Vector3& value);
void Separator(const std::string& label, float height);
/// Draws nothing and reports no change.
bool Selection(const std::string& label, std::span<const std::string> labels, int& index);
/// Draws nothing and reports no change: no value is chosen and `changed` is left as it is.
std::optional<int> EnumSelection(const std::string& label, int selected, bool& changed);
} // namespace GUIUtils

/// A button that opens a list to choose from.
namespace Popup {
/// True in the frame in which an entry was chosen.
bool List(const std::string& buttonContent, bool& showList, int& listEntry, std::span<const std::string> list,
          const std::function<void(int)>& callBack);
} // namespace Popup

/// Small helpers on scene objects that do nothing for an absent one.
namespace Compatibility {
void SetActive(Ref<Object> object, bool status);
bool IsActive(Ref<Object> object);
void SetActiveRecursively(Ref<Object> object, bool status);
/// Switches every mesh and skinned mesh renderer below it, those of switched-off objects only with `includeInactive`.
void SetVisible(Ref<Object> object, bool status, bool includeInactive);
void EnableCollider(Ref<Object> object, bool status);
void Destroy(Ref<Object> object);
/// The mean of the centres of its mesh renderers' bounds; else the centre of its first skinned mesh's; else its
/// position.
Vector3 GetCentroid(Ref<Object> object);
void SetCursorVisible(bool visible);
void LockCursor(bool locked);
bool IsCursorLocked();
} // namespace Compatibility

/// The same helpers on scene objects, with the checks and log lines of the tuning tools.
namespace Debug {
using Compatibility::Destroy;
using Compatibility::EnableCollider;
using Compatibility::GetCentroid;
using Compatibility::IsActive;
using Compatibility::SetActive;
using Compatibility::SetActiveRecursively;
using Compatibility::SetVisible;

/// When `condition` is false: logs the error "Assert! " + `message` and stops in an attached debugger.
void Assert(bool condition, std::string_view message);
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args)
{
    Platform::Log::Info(format, std::forward<Args>(args)...);
}
/// Its path, or "null" for an absent object.
void Log(Ref<Object> object);
/// The log cannot be cleared from the game: does nothing.
void ClearLog();
} // namespace Debug

/// The live tuning windows of the camera configurations that have theirs switched on.
class CameraTuningPanel : public DebugPanel {
public:
    void OnDebugGui() override;
};

} // namespace Game
