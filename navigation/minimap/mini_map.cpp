/*
 * Runs the city map: it builds a textured plane on the map's layer, then, while there is a target,
 * either centres this object over it or lets the virtual axes pan and zoom. IsFullScreen picks the
 * mode, and ChangeMapSize switches it together with the camera's size and the player's mark.
 * Touches arrive as world offsets from the camera and become downward rays, which meet either the
 * plane, to place or remove the user's mark, or a mark's button. Those rays rely on the collider
 * and the culling mask that BuildPlane sets up.
 */
#include "navigation/minimap/mini_map.h"

#include "character/managers/player_interactions_manager.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "city/traffic/traffic_manager.h"
#include "navigation/gps/gps_manager.h"
#include "navigation/minimap/map_marks.h"
#include "navigation/minimap/snapshot_for_mini_map.h"
#include "platform/input/virtual_input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/debug_draw.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/ui/widget.h"

namespace Game {

REGISTER_CLASS(MiniMap, Component);
REGISTER_CLASS(MapLegendManager, Component);
REGISTER_CLASS(WorldSpaceForMiniMap, Component);

void MiniMap::Describe(TypeInfo<MiniMap>& type)
{
    type.Field("Target", &MiniMap::Target)
        .Field("GameCamera", &MiniMap::GameCamera)
        .Field("MiniMapCamera", &MiniMap::MiniMapCamera)
        .Field("PlayerIcon", &MiniMap::PlayerIcon)
        .Field("VisibleAreaImage", &MiniMap::VisibleAreaImage)
        .Field("MapPlaneShader", &MiniMap::MapPlaneShader)
        .Field("MiniMapOrthographicSize", &MiniMap::MiniMapOrthographicSize)
        .Field("FullMapOrthographicSize", &MiniMap::FullMapOrthographicSize)
        .Field("m_HighLightPrefab", &MiniMap::m_HighLightPrefab)
        .Field("ScrollSpeed", &MiniMap::ScrollSpeed)
        .Field("ZoomSpeed", &MiniMap::ZoomSpeed)
        .Field("MinOrthographicSize", &MiniMap::MinOrthographicSize)
        .Field("UserMark", &MiniMap::UserMark)
        .Field("PlayerMark", &MiniMap::PlayerMark)
        .Field("MapTexture", &MiniMap::MapTexture)
        .Field("MapTextureResolution", &MiniMap::MapTextureResolution)
        .Field("IsFullScreen", &MiniMap::IsFullScreen)
        .Field("tintColor", &MiniMap::tintColor)
        .Field("specularColor", &MiniMap::specularColor)
        .Field("emessiveColor", &MiniMap::emessiveColor)
        .Field("GizmoColor", &MiniMap::GizmoColor)
        .Field("SizeSnapshot", &MiniMap::SizeSnapshot)
        .Method("ChangeMapSize", &MiniMap::ChangeMapSize)
        .Method("ResetTarget", &MiniMap::ResetTarget)
        .Method("SetTarget", &MiniMap::SetTarget)
        .Method("FindClosestTrafficPoint", &MiniMap::FindClosestTrafficPoint)
        .Method("CreateMinimapSnapshot", &MiniMap::CreateMinimapSnapshot)
        .Property("CameraSize", &MiniMap::CurrentSize)
        .Property("Plane", &MiniMap::plane);
}

int MiniMap::LayerNumber()
{
    static const int number = Layers::Number(MiniMapLayerName);
    return number;
}

void MiniMap::OnCreate()
{
    ClaimInstance();
    if (MiniMapCamera) {
        MiniMapCamera->orthographic = true;
        MiniMapCamera->orthographicSize = MiniMapOrthographicSize;
    }
    if (PlayerMark)
        PlayerMark->GetObject().SetActive(false);
    BuildPlane();
}

void MiniMap::BuildPlane()
{
    // The mask does two jobs: it limits what the camera draws, and CastDown filters its rays by
    // it, so widening it would let taps hit other things.
    if (MiniMapCamera)
        MiniMapCamera->cullingMask = LayerMask::OfLayer(LayerNumber());
    // No parent is given, so the picture stays where the map object stood at creation while that
    // object and its camera travel over it.
    plane = Object::Create("MapPlane");
    // The plane's picture is upright seen along -Z; turned about, north lies along +Z as on the map camera's screen.
    plane->SetPose(GetObject().Position(), Euler(0, 180, 0));
    // The collider below is 10 units wide before scaling, like the plane: a SizeSnapshot of 2048
    // gives a scale of 204.8 and so 2048 world units.
    plane->SetLocalScale({SizeSnapshot.x / 10, 0.1f, SizeSnapshot.y / 10});
    plane->SetLayer(LayerNumber());
    planeMaterial = Assets::Create<Material>(MapPlaneShader ? MapPlaneShader : Shader::Find("Unlit"));
    planeMaterial->SetMainTexture(MapTexture);
    planeMaterial->SetMainColor(tintColor);
    planeMaterial->values.SetColor(ShaderSpecularColorPropertyName, specularColor);
    planeMaterial->values.SetColor(ShaderEmissionPropertyName, emessiveColor);
    plane->AddComponent<MeshRenderer>([this](MeshRenderer& renderer) {
        renderer.mesh = Assets::Load<Mesh>("shapes/plane");
        renderer.SetSharedMaterial(planeMaterial);
        renderer.castsShadows = false;
    });
    // What the map's rays hit: a user mark lands on the picture. The layer meets nothing, so nothing else touches it.
    plane->AddComponent<BoxCollider>([](BoxCollider& box) { box.SetSize({10, 0.01f, 10}); });
}

float MiniMap::CurrentSize() const
{
    return MiniMapCamera ? MiniMapCamera->orthographicSize : MiniMapOrthographicSize;
}

void MiniMap::ResetTarget()
{
    // Without a player the old Target is kept, even an inactive one, and OnFrame then asks again
    // on the next frame.
    if (const Ref<PlayerManager> players = PlayerManager::Instance(); players && players->Player)
        Target = players->Player->GetObject();
}

void MiniMap::OnFrame()
{
    // A form the player left behind is switched off or gone: the map goes on with the form the player has now.
    if (Target && !Target->IsActive())
        ResetTarget();
    if (!Target)
        return;
    if (IsFullScreen) {
        ControlFullMap();
        return;
    }
    const Vector3 at = Target->Position();
    GetObject().SetPosition({at.x, 0, at.z});
    // Yaw and the flat icon's turn have opposite signs: a target facing 90 degrees gives -90 about
    // Z. This method moves the map without turning it, so the icon has to show the heading.
    if (PlayerIcon)
        PlayerIcon->SetLocalEulerAngles({0, 0, -Target->EulerAngles().y});
    if (VisibleAreaImage && GameCamera)
        VisibleAreaImage->SetLocalEulerAngles({0, 0, -GameCamera->EulerAngles().y});
}

void MiniMap::ControlFullMap()
{
    if (!MiniMapCamera)
        return;
    const float h = VirtualInput::GetAxis(HorizontalScrollAxis);
    const float v = VirtualInput::GetAxis(VerticalScrollAxis);
    const float zoom = VirtualInput::GetAxis(ZoomAxis);
    const float size = MiniMapCamera->orthographicSize;
    // The step grows with the size so that the picture keeps pace with the finger: at size 550 and
    // speed 2, a tenth of the screen's width moves the map 0.1 * 1100 = 110 units, a tenth of the
    // 1100 in view.
    const float step = ScrollSpeed * size;
    const Vector3 centre = GetObject().Position();
    const Vector3 candidate{centre.x - h * step, 0, centre.z - v * step};
    const float upper = UpperSize();
    // The defaults allow 250 up to 2048 / 2 + 1000 = 2024. std::clamp needs a lower bound no
    // greater than the upper one, so MinOrthographicSize must not exceed UpperSize. The pan test
    // below uses the new size: at 1974 only 50 units are left, and a step of 60 is dropped.
    const float newSize = std::clamp(size + zoom * ZoomSpeed, MinOrthographicSize, upper);
    // A step longer than what is left of the margin is dropped whole, so at the largest size the map stands still.
    if (Length(Vector3{candidate.x - centre.x, 0, candidate.z - centre.z}) <= upper - newSize)
        GetObject().SetPosition(candidate);
    MiniMapCamera->orthographicSize = newSize;
}

void MiniMap::ChangeMapSize(bool fullScreen)
{
    IsFullScreen = fullScreen;
    // Either way the camera returns to the mode's starting size, so an earlier pinch is forgotten.
    // The position is left alone: the full map opens where the small one stood, and after closing
    // OnFrame centres it on the target again.
    if (MiniMapCamera)
        MiniMapCamera->orthographicSize = fullScreen ? FullMapOrthographicSize : MiniMapOrthographicSize;
    if (!PlayerMark)
        return;
    PlayerMark->GetObject().SetActive(fullScreen);
    if (fullScreen && Target) {
        // Placed once on opening; nothing else in this class moves the mark while the full map is
        // open.
        PlayerMark->GetObject().SetPosition(Target->Position());
        PlayerMark->RotateIcon(Target->EulerAngles());
    }
}

std::optional<RaycastHit> MiniMap::CastDown(Vector3 pointerOffset) const
{
    if (!MiniMapCamera)
        return std::nullopt;
    const Vector3 from = MiniMapCamera->GetObject().Position() + pointerOffset;
    return Physics::Raycast(Ray{from, {0, -1, 0}}, MiniMapCamera->farClipPlane,
                            Physics::Filter(MiniMapCamera->cullingMask));
}

void MiniMap::LocateUserMark(Vector3 pointerOffset)
{
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
        interactions && interactions->IsPlayerInMetro())
        return;
    if (!UserMark)
        return;
    const std::optional<RaycastHit> hit = CastDown(pointerOffset);
    if (!hit)
        return;
    // Strictly less than 64 * 64 = 4096: a press 60 units away (3600) removes the mark, one
    // exactly 64 away moves it. A hidden mark keeps its old position, so without the active test a
    // press near that spot would remove it instead of placing it.
    if (UserMark->IsActiveSelf() && DistanceSquared(hit->point, UserMark->Position()) < UserMarkRemoveDistanceSquared) {
        UserMark->SetActive(false);
        if (GPS::GPSManager::HasInstance())
            GPS::GPSManager::Instance()->DeleteUserMarkPoint();
        return;
    }
    UserMark->SetPosition(hit->point);
    UserMark->SetActive(true);
    if (GPS::GPSManager::HasInstance())
        GPS::GPSManager::Instance()->SetUserMarkPointPosition(hit->point);
}

void MiniMap::MarkOnClick(Vector3 pointerOffset)
{
    const std::optional<RaycastHit> hit = CastDown(pointerOffset);
    if (!hit)
        return;
    // The lookup is on the hit object itself, so a tap on the bare plane finds no button and does
    // nothing.
    if (const Ref<MarkButton> button = hit->GetObject().GetComponent<MarkButton>())
        button->OnMarkClick();
}

Vector3 MiniMap::FindClosestTrafficPoint(Vector3 location) const
{
    if (!TrafficManager::HasInstance() || !TrafficManager::Instance()->Awaked())
        return location;
    const TrafficManager& traffic = *TrafficManager::Instance();
    const Traffic::RoadMapPoint* road = traffic.FindClosestRoadPointFullSearch(location);
    const Traffic::RoadMapPoint* walk = traffic.FindClosestPedestrianPointFullSearch(location);
    if (road && walk)
        return DistanceSquared(road->Point, location) < DistanceSquared(walk->Point, location) ? road->Point
                                                                                               : walk->Point;
    if (road || walk)
        return (road ? road : walk)->Point;
    return location;
}

void MiniMap::CreateMinimapSnapshot() const
{
    // The picture has to cover the same SizeSnapshot that scales the plane, or places on it would
    // shift against the world.
    SnapShotForMiniMap::CreateNewMinimapSnapshot(MapTextureResolution, SizeSnapshot);
}

void MapLegendManager::Describe(TypeInfo<MapLegendManager>&) {}

void WorldSpaceForMiniMap::Describe(TypeInfo<WorldSpaceForMiniMap>& type)
{
    type.Field("GizmoColor", &WorldSpaceForMiniMap::GizmoColor);
}

void WorldSpaceForMiniMap::OnFrame()
{
    if (!DebugDraw::IsVisible())
        return;
    Vector2 extent;
    if (const Ref<Widget> area = GetComponent<Widget>())
        extent = area->Size();
    else if (const Ref<MiniMap> map = MiniMap::Instance())
        extent = map->SizeSnapshot;
    DebugDraw::WireBox(GetObject().Position(), {extent.x, 2, extent.y}, GetObject().Rotation(), GizmoColor);
}

} // namespace Game
