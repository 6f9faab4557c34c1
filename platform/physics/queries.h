#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace Platform {

struct RaycastHit {
    /// The object of the very collider that was hit.
    Object& GetObject() const { return collider->GetObject(); }
    /// The object of its body, or the collider's own when it is static.
    Object& BodyObject() const { return collider->BodyObject(); }

    Ref<Collider> collider;
    Ref<RigidBody> body; ///< empty when static
    Vector3 point;
    Vector3 normal;
    float distance = 0; ///< how far the ray or the shape travelled
};

} // namespace Platform

/// Questions about the enabled colliders, as their objects stand at this moment. Casts miss back faces and whatever
/// they start in; their direction need not have unit length, and a zero one hits nothing. Lists of hits are nearest
/// first.
namespace Platform::Physics {

enum class Triggers { See, Ignore };

/// Every layer but "IgnoreRaycast".
LayerMask DefaultLayers();

/// Which colliders a query sees. A layer mask converts to it.
struct Filter {
    Filter(LayerMask layers = DefaultLayers(), Triggers triggers = Triggers::See) : layers(layers), triggers(triggers)
    {
    }

    LayerMask layers;
    Triggers triggers;
};

std::optional<RaycastHit> Raycast(const Ray& ray, float length = infinity, Filter filter = {});
/// One hit for each collider.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float length = infinity, Filter filter = {});
/// Replaces the contents of `hits`, for callers that cast in every step and keep their list.
void RaycastAll(const Ray& ray, float length, Filter filter, std::vector<RaycastHit>& hits);
std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, Filter filter = {});

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float length = infinity, Filter filter = {});
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float length = infinity, Filter filter = {});
std::optional<RaycastHit> BoxCast(const Ray& ray, Vector3 halfSize, Quaternion rotation, float length = infinity,
                                  Filter filter = {});
std::vector<RaycastHit> BoxCastAll(const Ray& ray, Vector3 halfSize, Quaternion rotation, float length = infinity,
                                   Filter filter = {});

// Overlaps list the colliders in the order in which they were enabled.

std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, Filter filter = {});
std::vector<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfSize, Quaternion rotation, Filter filter = {});
/// `start` and `end` are the centres of the two caps.
std::vector<Ref<Collider>> OverlapCapsule(Vector3 start, Vector3 end, float radius, Filter filter = {});

} // namespace Platform::Physics
