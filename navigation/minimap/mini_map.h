// The city map: a picture of the island seen by its own top-down camera, small on the HUD or opened full screen.
#pragma once

#include "core/instance.h"
#include "platform/math/color.h"
#include "platform/physics/queries.h"

namespace Platform {
class Camera;
class Image;
class Material;
class Shader;
class Texture;
} // namespace Platform

namespace Game {

class MarkForMiniMap;

/// Follows its `Target` as the small map, or lets the player pan and pinch the full map. The map camera is a child of
/// this object and sees the "MiniMap" layer alone, where the picture's plane, the marks' icons and their arrows lie.
class MiniMap : public Component, public LazyInstance<MiniMap> {
public:
    static constexpr float AdditionalBorderSize = 1000;
    static constexpr std::string_view MiniMapLayerName = "MiniMap";
    static constexpr std::string_view ShaderSpecularColorPropertyName = "_SpecColor";
    static constexpr std::string_view ShaderEmissionPropertyName = "_Emission";
    static constexpr std::string_view HorizontalScrollAxis = "Horizontal_Map";
    static constexpr std::string_view VerticalScrollAxis = "Vertical_Map";
    static constexpr std::string_view ZoomAxis = "MapZoom";
    /// Squared distance within which a second long press takes the user's mark away.
    static constexpr float UserMarkRemoveDistanceSquared = 64 * 64;

    static void Describe(TypeInfo<MiniMap>& type);

    /// The "MiniMap" layer's number, looked up once.
    static int LayerNumber();

    void SetTarget(Ref<Object> target) { Target = std::move(target); }
    /// Back to the current player, as on leaving a vehicle.
    void ResetTarget();
    void ChangeMapSize(bool fullScreen);
    /// `pointerOffset` is a world vector from the map camera's position.
    void LocateUserMark(Vector3 pointerOffset);
    void MarkOnClick(Vector3 pointerOffset);

    /// The nearest road point for cars or walkers, a tie going to the walker's; `location` itself while
    /// the traffic is not ready.
    Vector3 FindClosestTrafficPoint(Vector3 location) const;
    /// The authoring tool's snapshot of the city over `SizeSnapshot`.
    void CreateMinimapSnapshot() const;

    /// The camera size at which icons are drawn now.
    float CurrentSize() const;
    /// The largest full-map size: half the picture and its border.
    float UpperSize() const { return SizeSnapshot.y * 0.5f + AdditionalBorderSize; }

    Ref<Object> Target;
    Ref<Object> GameCamera;
    Ref<Camera> MiniMapCamera;
    Ref<Object> PlayerIcon;
    Ref<Object> VisibleAreaImage;
    Ref<Shader> MapPlaneShader;
    float MiniMapOrthographicSize = 120;
    float FullMapOrthographicSize = 550;
    Ref<Object> m_HighLightPrefab; ///< a ring put under highlighted marks
    float ScrollSpeed = 2;
    float ZoomSpeed = 10;
    float MinOrthographicSize = 250;
    Ref<Object> UserMark;
    Ref<MarkForMiniMap> PlayerMark;
    Ref<Texture> MapTexture;
    Vector2 MapTextureResolution{1024, 1024};
    bool IsFullScreen = false;
    Color tintColor{1, 1, 1, 0.9f};
    Color specularColor{1, 1, 1, 0.9f};
    Color emessiveColor{0, 0, 0, 0.9f};
    Color GizmoColor{1, 1, 1, 0.75f};
    Vector2 SizeSnapshot{2048, 2048};

private:
    void OnCreate() override;
    void OnFrame() override;
    void BuildPlane();
    void ControlFullMap();
    std::optional<RaycastHit> CastDown(Vector3 pointerOffset) const;

    Ref<Object> plane;
    Ref<Material> planeMaterial;
};

/// Holds the map's legend panel.
class MapLegendManager : public Component {
public:
    static void Describe(TypeInfo<MapLegendManager>& type);
};

/// Marks out the world that a map picture covers, for developers' drawings: while debug lines are on, a box 2 units
/// high round its object, as wide and deep as the object's widget or, lacking one, as the map's picture.
class WorldSpaceForMiniMap : public Component {
public:
    static void Describe(TypeInfo<WorldSpaceForMiniMap>& type);

    Color GizmoColor{1, 1, 1, 0.75f};

private:
    void OnFrame() override;
};

} // namespace Game
