/*
 * Works out how far behind its look point the camera may sit among the colliders around it. While
 * enabled, ProcessCollision lets TargetCollision pull the look point toward the head, then casts
 * back from that anchor with the algorithm chosen in the configuration, and finally sets the near
 * plane to suit the resulting distance. The algorithms differ in what they cast; Resolve turns
 * their hits into one distance and reports see-through colliders to TransparencyManager. That
 * component fades the reported objects frame by frame and brings them back once the reports stop.
 * OnCreate has to run before ProcessCollision, because it makes the algorithms.
 */
#include "camera/collision/camera_collision.h"

#include "camera/config/config.h"
#include "camera/modes/camera_mode.h"
#include "camera/rig/camera_instance.h"
#include "camera/rig/multi_camera.h"
#include "camera/utils/interpolation.h"
#include "platform/render/mesh_renderer.h"

namespace Game {

REGISTER_CLASS(IgnoreCollision, Component);
REGISTER_CLASS(TransparentCollision, Component);
REGISTER_CLASS(CameraCollision, Component);
REGISTER_CLASS(TransparencyManager, Component);

void IgnoreCollision::Describe(TypeInfo<IgnoreCollision>& type)
{
    type.Field("NeededCameraMods", &IgnoreCollision::NeededCameraMods)
        .Property("IsWorkingForCurrentCamera", &IgnoreCollision::IsWorkingForCurrentCamera);
}

// Nothing to describe: the component carries no data, and GetCollisionClass only asks whether it
// is present.
void TransparentCollision::Describe(TypeInfo<TransparentCollision>&) {}

void CameraCollision::Describe(TypeInfo<CameraCollision>& type)
{
    type.Field("Enabled", &CameraCollision::Enabled)
        .Method("SetCollisionConfig", &CameraCollision::SetCollisionConfig)
        .Property("CollisionConfig", &CameraCollision::GetCollisionConfig);
}

void TransparencyManager::Describe(TypeInfo<TransparencyManager>& type)
{
    type.Field("TransparencyMax", &TransparencyManager::TransparencyMax)
        .Field("TransparencyFadeOut", &TransparencyManager::TransparencyFadeOut)
        .Field("TransparencyFadeIn", &TransparencyManager::TransparencyFadeIn);
}

namespace {

// Resolve and CalculateTarget take the first blocking hit as the nearest one, so they depend on
// this order. The sort is stable: hits at equal distance stay in the order in which they were
// gathered.
void SortByDistance(std::vector<RaycastHit>& hits)
{
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
}

// An empty tag matches nothing. Together with TextOf this means that a tag parameter missing from
// the configuration switches its rule off instead of failing.
bool HasTag(const Collider& collider, std::string_view tag)
{
    return !tag.empty() && collider.GetObject().HasTag(tag);
}

/// A text parameter of the collision configuration, empty when it is missing.
std::string TextOf(const CollisionConfig& config, const std::string& name)
{
    return config.GetString(name).value_or(std::string());
}

Ref<MeshRenderer> RendererOf(const Object& object)
{
    return object.GetComponent<MeshRenderer>();
}

} // namespace

// An empty list means every mode. With a list, the current mode must be in it; when there is no
// manager or no current mode the answer is false, and the object is then classified as if it had
// no IgnoreCollision.
bool IgnoreCollision::IsWorkingForCurrentCamera() const
{
    if (NeededCameraMods.empty())
        return true;
    const Ref<CameraManager> manager = CameraManager::Instance();
    const Ref<CameraMode> current = manager ? manager->GetCurrentCameraMode() : Ref<CameraMode>();
    return current && std::ranges::find(NeededCameraMods, current->Type()) != NeededCameraMods.end();
}

// The order of the tests decides when several apply. A trigger never blocks, whatever else it
// carries, and ignoring wins over fading: an object with both the ignore tag and a
// TransparentCollision is Ignore, so it is not faded. An IgnoreCollision that does not work in the
// current mode falls through to the later tests.
ViewCollision::CollisionClass ViewCollision::GetCollisionClass(const Collider& collider, std::string_view ignoreTag,
                                                               std::string_view transparentTag)
{
    if (collider.IsTrigger())
        return CollisionClass::Trigger;
    const Object& object = collider.GetObject();
    if (const Ref<IgnoreCollision> ignore = object.GetComponent<IgnoreCollision>();
        ignore && ignore->IsWorkingForCurrentCamera())
        return CollisionClass::Ignore;
    if (HasTag(collider, ignoreTag))
        return CollisionClass::Ignore;
    if (object.GetComponent<TransparentCollision>())
        return CollisionClass::IgnoreTransparent;
    if (HasTag(collider, transparentTag))
        return CollisionClass::IgnoreTransparent;
    return CollisionClass::Collision;
}

float ViewCollision::Resolve(std::vector<RaycastHit>& hits, float distance, float tolerance, Vector3 cameraTarget,
                             Vector3 cameraDir) const
{
    SortByDistance(hits);
    const std::string ignoreTag = TextOf(*config, "IgnoreCollisionTag");
    const std::string transparentTag = TextOf(*config, "TransparentCollisionTag");
    // Without a blocking hit the full distance stands, subject to the minimum below.
    float result = distance;
    std::optional<float> wall;
    for (const RaycastHit& hit : hits) {
        if (!hit.collider)
            continue;
        const CollisionClass kind = GetCollisionClass(*hit.collider, ignoreTag, transparentTag);
        // Only the nearest wall counts, but the loop runs on, so that see-through hits further
        // along the cast are reported too. Hits classed as Trigger or Ignore have no effect.
        if (kind == CollisionClass::Collision && !wall) {
            result = hit.distance - tolerance;
            wall = hit.distance;
        } else if (kind == CollisionClass::IgnoreTransparent)
            UpdateTransparency(*hit.collider);
    }
    const float minDistance = config->GetFloat("MinDistance");
    // With distance 5, tolerance 0.2 and a wall at 3, the result is 2.8. The cap at `distance`
    // matters because the casts may reach further than the camera wants to go, so a hit can lie
    // beyond it.
    if (result >= minDistance)
        return std::min(result, distance);
    // Take MinDistance 1 and a wall at 0.8. If a blocking face hides the target from a camera held
    // at 1, the answer is 0.8 - 0.1 = 0.7; otherwise it is 1. A wall at 1.1 needs no such test, as
    // the minimum still lies in front of it. The clamp keeps a wall closer than the clearance from
    // giving a negative distance.
    if (wall && *wall < minDistance && IsHiddenBehindWall(cameraTarget, cameraDir, minDistance))
        return std::clamp(*wall - WallClearance, 0.0f, minDistance);
    return minDistance;
}

// Looks the opposite way to the view casts: it starts where the camera would be and runs along
// `cameraDir`, just far enough to reach the target. It classifies hits by the same rules as
// Resolve but fades nothing.
bool ViewCollision::IsHiddenBehindWall(Vector3 cameraTarget, Vector3 cameraDir, float back) const
{
    // Casts miss whatever they start in, so a camera inside a wall's solid finds nothing here.
    const std::string ignoreTag = TextOf(*config, "IgnoreCollisionTag");
    const std::string transparentTag = TextOf(*config, "TransparentCollisionTag");
    return std::ranges::any_of(Physics::RaycastAll({cameraTarget - cameraDir * back, cameraDir}, back),
                               [&](const RaycastHit& hit) {
                                   return hit.collider && GetCollisionClass(*hit.collider, ignoreTag, transparentTag) ==
                                                              CollisionClass::Collision;
                               });
}

// Repeated reports keep the object faded; TransparencyManager lets it return by itself when they
// cease.
void ViewCollision::UpdateTransparency(const Collider& collider)
{
    TransparencyManager::Instance()->UpdateObject(&collider.GetObject());
}

// The ray is longer than the wanted distance by the tolerance, so a wall just behind the camera
// already pushes it forward: at distance 5 and tolerance 0.2, a wall at 5.1 gives 4.9.
float SimpleCollision::Process(Vector3 cameraTarget, Vector3 cameraDir, float distance)
{
    const float tolerance = config->GetFloat("RaycastTolerance");
    Physics::RaycastAll({cameraTarget, -cameraDir}, distance + tolerance, {}, hits);
    return Resolve(hits, distance, tolerance, cameraTarget, cameraDir);
}

float SphericalCollision::Process(Vector3 cameraTarget, Vector3 cameraDir, float distance)
{
    const float tolerance = config->GetFloat("SphereCastTolerance");
    const float radius = config->GetFloat("SphereCastRadius");
    // The sphere starts one radius in front of the target, on the side away from the camera. Its
    // surface leads its centre by that same radius, so a sphere that has travelled 3 touches a
    // wall standing square to the view 3 behind the target, and the travel can be read as a
    // distance from the target.
    Ray ray{cameraTarget + cameraDir * radius, -cameraDir};
    const std::string ignoreTag = TextOf(*config, "IgnoreCollisionTag");
    const std::string transparentTag = TextOf(*config, "TransparentCollisionTag");
    // A cast does not report a collider it begins in, so a sphere already touching a wall would
    // miss that very wall. Only colliders that block count here; a trigger or a see-through object
    // does not force the fallback.
    const bool startsInside =
        std::ranges::any_of(Physics::OverlapSphere(ray.origin, radius), [&](const Ref<Collider>& c) {
            return c && GetCollisionClass(*c, ignoreTag, transparentTag) == CollisionClass::Collision;
        });
    if (startsInside) {
        // The fallback is a thin ray, begun a further radius forward to get clear of what the
        // sphere overlapped.
        ray.origin += cameraDir * radius;
        Physics::RaycastAll(ray, tolerance + distance - radius, {}, hits);
    } else
        hits = Physics::SphereCastAll(ray, radius, radius + distance);
    return Resolve(hits, distance, tolerance, cameraTarget, cameraDir);
}

// Casts a ring of rays from a circle of radius `cone.x` around the target to one of radius
// `cone.y` around the camera point, and hands the hits of all of them to Resolve together, so the
// nearest wall met by any ray sets the distance.
float VolumetricCollision::Process(Vector3 cameraTarget, Vector3 cameraDir, float distance)
{
    const float tolerance = config->GetFloat("RaycastTolerance");
    const Vector2 cone = config->GetVector2("ConeRadius");
    const float segments = config->GetFloat("ConeSegments");
    // The first four rays lean toward the four sides, so that the cone also feels walls square to the view.
    constexpr std::array<Vector3, 4> leans{Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(0, 0, -1)};
    float lastLength = 0;
    if (segments > 0) {
        const Vector3 cameraPoint = cameraTarget - cameraDir * distance;
        // At right angles to the view, hence the turns about `cameraDir` below sweep out a circle.
        // It is not normalized: the circles narrow as the view tilts toward the vertical, and
        // looking straight up or down they shrink to the axis.
        const Vector3 side = Cross(cameraDir, Axis::up);
        for (int i = 0; i < maxRays && static_cast<float>(i) < segments; ++i) {
            // The steps share out the full turn: 8 segments give rays 45 degrees apart. The loop
            // stops at `maxRays`, so 12 segments cast only the first ten steps of 30 degrees.
            const Quaternion turn = AngleAxis(static_cast<float>(i) / segments * 360, cameraDir);
            const Vector3 p = turn * (side * cone.x);
            const Vector3 q = turn * (side * cone.y);
            Vector3 direction = (cameraPoint + q) - (cameraTarget + p);
            // Measured before the lean is added. The circles turn together, so this length is the
            // same for each ray up to rounding, and the last one can serve as the reach of them
            // all.
            lastLength = Length(direction);
            // A lean is one unit long and is added to the unnormalized direction, so it bends a
            // short ray more than a long one.
            if (i < static_cast<int>(leans.size()))
                direction += leans[i];
            rays[i] = {cameraTarget + p, Normalized(direction)};
        }
    }
    hits.clear();
    for (const Ray& ray : rays) {
        // A zero direction gives no line to cast along.
        if (ray.direction == Vector3(0))
            continue;
        Physics::RaycastAll(ray, tolerance + lastLength, {}, currentHits);
        // Each ray sees at most ten colliders.
        if (currentHits.size() > 10)
            currentHits.resize(10);
        hits.insert(hits.end(), currentHits.begin(), currentHits.end());
    }
    // `offset` is negative, so subtracting it keeps the camera another half unit off the wall:
    // with tolerance 0.2 and a hit at 3, the result is 2.3.
    return Resolve(hits, distance, tolerance - offset, cameraTarget, cameraDir);
}

// Returns a fraction of the way from the head to the look point. Triggers, ignored and see-through
// colliders are passed over, and unlike Resolve this fades none of them.
float TargetCollision::CalculateTarget(Vector3 targetHead, Vector3 cameraTarget)
{
    const std::string ignoreTag = TextOf(*config, "IgnoreCollisionTag");
    const std::string transparentTag = TextOf(*config, "TransparentCollisionTag");
    const float radius = config->GetFloat("TargetSphereRadius");
    const Vector3 direction = Normalized(cameraTarget - targetHead);
    // The head and the look point coincide, so nothing can stand between them.
    if (direction == Vector3(0))
        return 1;
    Physics::RaycastAll({targetHead, direction}, radius + Length(direction), {}, hits);
    if (hits.size() > 10)
        hits.resize(10);
    SortByDistance(hits);
    for (const RaycastHit& hit : hits) {
        if (!hit.collider || ViewCollision::GetCollisionClass(*hit.collider, ignoreTag, transparentTag) !=
                                 ViewCollision::CollisionClass::Collision)
            continue;
        const float span = Distance(targetHead, cameraTarget);
        // Stops `radius` short of the obstacle: a hit at 0.7 with radius 0.2 and a span of 1 gives
        // 0.5. An obstacle closer than the radius clamps to 0, which puts the anchor at the head
        // itself.
        return span > 0 ? std::clamp((hit.distance - radius) / span, 0.0f, 1.0f) : 1;
    }
    return 1;
}

// Without a CameraManager at this moment `viewCamera` stays empty, and the near plane is then left
// alone. The configuration is a requirement, however: it has to be found and loaded before the
// algorithms, which all hold on to it.
void CameraCollision::OnCreate()
{
    ReplaceInstance();
    Enabled = true;
    if (const Ref<CameraManager> manager = CameraManager::Instance())
        viewCamera = manager->ViewCamera;
    config = GetObject().GetComponent<CollisionConfig>();
    if (!config)
        Fail("{} has no CollisionConfig", GetObject().Path());
    config->EnsureLoaded();
    targetCollision = std::make_unique<TargetCollision>(config);
    simpleCollision = std::make_unique<SimpleCollision>(config);
    sphericalCollision = std::make_unique<SphericalCollision>(config);
    volumetricCollision = std::make_unique<VolumetricCollision>(config);
}

// The ordinary near plane is read once, here. A later change of the collision mode does not alter
// the value that ControllCameraNearClipPlanes returns to.
void CameraCollision::OnStart()
{
    standartNeapClipPlane = config->GetFloat("NearClipPlane");
    if (viewCamera)
        viewCamera->SetNearClipPlane(standartNeapClipPlane);
    cameraNearClipPlanes = standartNeapClipPlane;
}

// `collisionTarget` receives the fraction from head to look point, `collisionDistance` the
// distance behind that anchor. When disabled they are 1 and the untouched distance, yet the near
// plane is still adjusted at the end.
void CameraCollision::ProcessCollision(Vector3 cameraTarget, Vector3 targetHead, Vector3 dir, float distance,
                                       float& collisionTarget, float& collisionDistance)
{
    if (!Enabled) {
        collisionTarget = 1;
        collisionDistance = distance;
    } else {
        collisionTarget = targetCollision->CalculateTarget(targetHead, cameraTarget);
        // At 1 the anchor is the look point, at 0 the head; 0.25 lies a quarter of the way from
        // the head. The view is cast from here, so it does not begin beyond an obstacle that
        // TargetCollision found.
        const Vector3 anchor = cameraTarget * collisionTarget + targetHead * (1 - collisionTarget);
        // With no valid selection "Simple" is used. A selected name that GetCollisionAlgorithm
        // does not know gives null, and the distance then passes through unchecked.
        ViewCollision* algorithm = GetCollisionAlgorithm(config->GetSelection("CollisionAlgorithm").value_or("Simple"));
        collisionDistance = algorithm ? algorithm->Process(anchor, dir, distance) : distance;
    }
    ControllCameraNearClipPlanes(collisionDistance);
}

ViewCollision* CameraCollision::GetCollisionAlgorithm(std::string_view name)
{
    if (name == "Simple")
        return simpleCollision.get();
    if (name == "Spherical")
        return sphericalCollision.get();
    if (name == "Volumetric")
        return volumetricCollision.get();
    return nullptr;
}

void CameraCollision::SetCollisionConfig(const std::string& modeName)
{
    config->SetCameraMode(modeName);
}

const std::string& CameraCollision::GetCollisionConfig() const
{
    return config->GetCurrentMode();
}

// This and the getters below ask the configuration on each call, so nothing here has to be
// refreshed when the mode changes.
float CameraCollision::GetRaycastTolerance() const
{
    return config->GetFloat("RaycastTolerance");
}

float CameraCollision::GetClipSpeed() const
{
    return config->GetFloat("ClipSpeed");
}

float CameraCollision::GetTargetClipSpeed() const
{
    return config->GetFloat("TargetClipSpeed");
}

float CameraCollision::GetReturnSpeed() const
{
    return config->GetFloat("ReturnSpeed");
}

float CameraCollision::GetReturnTargetSpeed() const
{
    return config->GetFloat("ReturnTargetSpeed");
}

float CameraCollision::GetHeadOffset() const
{
    return config->GetFloat("HeadOffset");
}

ViewCollision::CollisionClass CameraCollision::GetCollisionClass(const Collider& collider) const
{
    return ViewCollision::GetCollisionClass(collider, TextOf(*config, "IgnoreCollisionTag"),
                                            TextOf(*config, "TransparentCollisionTag"));
}

// Below a distance of 2 the low near plane applies, so that close walls are not cut open; at
// exactly 2 the ordinary one does. The last value set is remembered, and the camera is touched
// only when the wanted value changes.
void CameraCollision::ControllCameraNearClipPlanes(float distance)
{
    const float wanted = distance < DistanceToSwitchNearClipPlanes ? LowDistanceNearClipPlanes : standartNeapClipPlane;
    if (wanted == cameraNearClipPlanes || !viewCamera)
        return;
    viewCamera->SetNearClipPlane(wanted);
    cameraNearClipPlanes = wanted;
}

// Made on first use, so a scene needs no such component until something see-through is hit.
Ref<TransparencyManager> TransparencyManager::Instance()
{
    if (!instance)
        instance = CameraInstance::CreateInstance<TransparencyManager>("TransparencyManager");
    return instance;
}

void TransparencyManager::OnCreate()
{
    instance = this;
    objects.clear();
}

// An object without a renderer or material counts as opaque.
float TransparencyManager::GetAlpha(const Object& object)
{
    const Ref<MeshRenderer> renderer = RendererOf(object);
    const Ref<Material> material = renderer ? renderer->SharedMaterial() : Ref<Material>();
    return material ? material->MainColor().a : 1;
}

// Writes to the shared material, so other objects that use the same one change with it. An object
// without a material is skipped silently.
void TransparencyManager::SetAlpha(const Object& object, float alpha)
{
    const Ref<MeshRenderer> renderer = RendererOf(object);
    const Ref<Material> material = renderer ? renderer->SharedMaterial() : Ref<Material>();
    if (!material)
        return;
    Color color = material->MainColor();
    color.a = alpha;
    material->SetMainColor(color);
}

// Suppose two objects share a material of alpha 1 and the first has already faded it to 0.5.
// Reading the material for the second would record 0.5 as its original, and it would never return
// to 1; the entry of the first supplies the 1 instead.
float TransparencyManager::OriginalAlphaOf(const Object& object) const
{
    // A material that another listed object has already faded keeps the alpha it had before any fading.
    const Ref<MeshRenderer> renderer = RendererOf(object);
    const Ref<Material> material = renderer ? renderer->SharedMaterial() : Ref<Material>();
    for (const TransObject& listed : objects) {
        if (!listed.object || !material)
            continue;
        const Ref<MeshRenderer> other = RendererOf(*listed.object);
        if (other && other->SharedMaterial() == material)
            return listed.originalAlpha;
    }
    return GetAlpha(object);
}

// An object is listed once. A repeated report only restarts its timer and turns it back toward
// fading, so its recorded original alpha is not overwritten by a faded one.
void TransparencyManager::UpdateObject(Ref<Object> object)
{
    if (!object)
        return;
    for (TransObject& listed : objects) {
        if (listed.object == object) {
            listed.fadeIn = true;
            listed.fadeoutTimer = 0;
            return;
        }
    }
    objects.push_back({object, OriginalAlphaOf(*object), true, 0});
}

void TransparencyManager::OnFrame()
{
    const float deltaTime = Time::Delta();
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        TransObject& listed = *it;
        if (!listed.object)
            continue;
        // UpdateObject sets this back to zero, so it measures the time since the last report. With
        // frames of 0.03 s, the fourth frame without one reaches 0.12, exceeds 0.1, and the object
        // starts to return.
        listed.fadeoutTimer += deltaTime;
        if (listed.fadeoutTimer > fadeoutTimerMax)
            listed.fadeIn = false;
        const float current = GetAlpha(*listed.object);
        if (listed.fadeIn) {
            SetAlpha(*listed.object,
                     Math::SmoothDamp(current, TransparencyMax, fadeVelocity, TransparencyFadeIn, infinity, deltaTime));
            continue;
        }
        const float alpha =
            Math::SmoothDamp(current, listed.originalAlpha, fadeVelocity, TransparencyFadeOut, infinity, deltaTime);
        // The entry is dropped only when the smoothed alpha has landed on the original; until then
        // it stays listed and keeps moving back.
        if (std::abs(alpha - listed.originalAlpha) <= std::numeric_limits<float>::denorm_min()) {
            SetAlpha(*listed.object, listed.originalAlpha);
            // Erasing invalidates the iterator, so the walk ends here. Entries after this one take
            // their step in the next frame.
            objects.erase(it);
            return;
        }
        SetAlpha(*listed.object, alpha);
    }
    // Entries whose object is gone are skipped above and removed here, outside the loop, where no
    // iterator is in use.
    std::erase_if(objects, [](const TransObject& listed) { return !listed.object; });
}

// The alphas live in shared materials, which can outlast this component, so they are put back on
// destruction and on quitting. The list is emptied, which makes a second call harmless.
void TransparencyManager::RestoreAll()
{
    for (const TransObject& listed : objects)
        if (listed.object)
            SetAlpha(*listed.object, listed.originalAlpha);
    objects.clear();
}

} // namespace Game
