// The authoring tool that would photograph the city from above for the map. The content build draws the picture
// itself, so here the camera is only set up over the map and taken down again.
#pragma once

#include "core/game.h"

namespace Game {

class SnapShotForMiniMap : public Component {
public:
    static inline int msaa = 1;
    static inline std::string folderPath = "/Prefabs/Managers/MiniMap/Resources/";

    static void Describe(TypeInfo<SnapShotForMiniMap>& type);

    /// Throws "Not find world space!" in a scene without a map.
    static void CreateNewMinimapSnapshot(Vector2 snapshotSize, Vector2 worldSize);
    /// "MapSnapshot_<scene>_<width>x<height>_<local time>", handed out, and the path of its file.
    static std::string SnapshotName(int width, int height, std::string& name);
    std::string TakeSnapshot() const { return {}; }

    int ResWidth = 1024;
    int ResHeight = 1024;
    std::string TakeSnapShot;
};

} // namespace Game
