/*
 * Sets up a camera above the map from a template, sized to frame the given stretch of world, then
 * destroys it; separately, it builds names for picture files. The camera step needs a MiniMap in
 * the scenes, whose object becomes the camera's parent.
 */
#include "navigation/minimap/snapshot_for_mini_map.h"

#include "navigation/minimap/mini_map.h"
#include "platform/device/date_time.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"

namespace Game {

REGISTER_CLASS(SnapShotForMiniMap, Component);

void SnapShotForMiniMap::Describe(TypeInfo<SnapShotForMiniMap>& type)
{
    type.Field("ResWidth", &SnapShotForMiniMap::ResWidth)
        .Field("ResHeight", &SnapShotForMiniMap::ResHeight)
        .Field("TakeSnapShot", &SnapShotForMiniMap::TakeSnapShot);
}

void SnapShotForMiniMap::CreateNewMinimapSnapshot(Vector2 snapshotSize, Vector2 worldSize)
{
    // Looked up even when switched off, and before anything is created, so a failure leaves no
    // camera behind.
    const Ref<MiniMap> map = FindInScenes<MiniMap>(Inactive::Include);
    if (!map)
        Fail("Not find world space!");
    const Ref<Object> eye =
        Instantiate(Assets::Load<Object>("templates/navigation/snapshot_camera"), {.parent = map->GetObject()});
    const Ref<Camera> camera = eye->GetComponent<Camera>();
    const float far = camera ? camera->farClipPlane : 1000;
    eye->SetLocalPosition({0, far / 2, 0});
    eye->SetRotation(Euler(90, 0, 0));
    if (camera) {
        camera->orthographic = true;
        // An orthographic size is half the view's height: 2048 units of world need 1024.
        camera->orthographicSize = worldSize.y / 2;
    }
    if (const Ref<SnapShotForMiniMap> snapshot = eye->GetComponent<SnapShotForMiniMap>()) {
        snapshot->ResWidth = static_cast<int>(snapshotSize.x);
        snapshot->ResHeight = static_cast<int>(snapshotSize.y);
    }
    Destroy(eye);
}

std::string SnapShotForMiniMap::SnapshotName(int width, int height, std::string& name)
{
    const DateTime::Fields now = DateTime::Now().ToLocal().ToFields();
    name = fmt::format("MapSnapshot_{}_{}x{}_{:04}-{:02}-{:02}_{:02}-{:02}-{:02}", Scenes::MainName(), width, height,
                       now.year, now.month, now.day, now.hour, now.minute, now.second);
    // folderPath brings its own slashes at both ends; a replacement without them would run the
    // names together.
    return "data" + folderPath + name + ".png";
}

} // namespace Game
