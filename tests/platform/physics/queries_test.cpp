/*
 * Builds small scenes from JSON and checks what casts and overlap queries report about them:
 * distance, point, normal, collider, body and filter. No simulation step runs between building,
 * moving or deactivating an object and querying it, so the queries have to see the scene as it
 * stands at that moment.
 */
#include "tests/platform/physics/physics_test.h"

namespace Platform {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, CastsMeetEachShapeButNotFromInside)
{
    // The number is how far the shape reaches from the origin towards the ray, in world units. The
    // second box is 3 long on x and turned 90 degrees, so 1.5 of it points along z. The scaled
    // sphere has radius 2 and its centre at z 0.5, so its front lies at -1.5.
    const std::pair<const char*, float> cases[] = {
        {R"({"BoxCollider": {"size": [4, 4, 2]}})", 1},
        {R"({"rotation": [0, 90, 0], "scale": [3, 1, 1], "BoxCollider": {}})", 1.5f},
        {R"({"scale": 2, "SphereCollider": {"radius": 1, "center": [0, 0, 0.25]}})", 1.5f},
        {R"({"CapsuleCollider": {"radius": 0.7, "height": 4}})", 0.7f},
        {R"({"CapsuleCollider": {"direction": "Z", "height": 4, "isTrigger": true}})", 2},
    };
    // The direction is 5 long, yet the distances are expected in world units, so a cast must not
    // measure in multiples of it.
    const Ray ray{{0, 0, -10}, {0, 0, 5}};
    for (const auto& [json, depth] : cases) {
        SCOPED_TRACE(json);
        const Ref<Object> object = Build(json);
        // The second number is how far the cast shape extends ahead of its centre. The reported
        // distance is the travel of that centre: the sphere meets the first box after 10 - 1 - 0.3
        // = 8.7.
        const std::pair<std::optional<RaycastHit>, float> casts[] = {
            {Physics::Raycast(ray), 0},
            {Physics::SphereCast(ray, 0.3f), 0.3f},
            {Physics::BoxCast(ray, {0.1f, 0.1f, 0.4f}, noRotation), 0.4f}};
        for (const auto& [hit, reach] : casts) {
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->distance, 10 - depth - reach, 0.01f);
            EXPECT_TRUE(Near(hit->point, {0, 0, -depth}, 0.15f));
            EXPECT_TRUE(Near(hit->normal, Axis::back));
        }
        EXPECT_FALSE(Physics::Linecast(ray.origin, {0, 0, -depth - 0.01f}));
        EXPECT_FALSE(Physics::Raycast({{0, 2.1f, -10}}));
        EXPECT_FALSE(Physics::Raycast({{0, 0, 0}}));
        // The surface is 0.2 away and the radius 0.3, so this sphere overlaps the shape from the
        // start and must not report it.
        EXPECT_FALSE(Physics::SphereCast({{0, 0, -depth - 0.2f}}, 0.3f));
        object->SetActive(false);
    }
}

TEST_F(QueryTest, MeshesAreHitFromTheFrontOnlyWhereverTheyAre)
{
    const Ref<Object> mesh = MeshGround(4, 1);
    mesh->SetPosition({500, 3, 0});
    // The negative x scale mirrors the mesh and reverses its winding, but its front must still
    // face up.
    mesh->SetLocalScale({-10, 1, 10});
    for (const Vector3& above : {Vector3(500, 9, 0), Vector3(515, 9, 15), Vector3(483, 9, 2)}) {
        EXPECT_TRUE(Near(Physics::Raycast({above, Axis::down}).value().point, WithY(above, 3)));
        EXPECT_NEAR(Physics::SphereCast({above, Axis::down}, 1).value().distance, 5, 0.01f);
        EXPECT_FALSE(Physics::Raycast({WithY(above, 0), Axis::up}));
        EXPECT_FALSE(Physics::SphereCast({WithY(above, 0), Axis::up}, 1));
    }
    EXPECT_FALSE(Physics::Raycast({{521, 9, 0}, Axis::down}));
}

TEST_F(QueryTest, HitsNameColliderAndBodyAndObeyTheFilter)
{
    const Ref<Object> car = Build(R"({"position": [0, 0, 8], "RigidBody": {}, "children": [{"BoxCollider": {}}]})");
    const Ref<Object> zone = Build(R"({"position": [0, 0, 4], "SphereCollider": {"isTrigger": true}})");
    const Ref<Object> wall = Build(R"({"position": [0, 0, 12], "layer": 8, "BoxCollider": {}})");
    // Hits come sorted by distance, not by creation: zone at 4, car at 8, wall at 12.
    const std::vector<RaycastHit> hits = Physics::RaycastAll({});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(zone, &hits[0].GetObject());
    EXPECT_EQ(car->Child(0), &hits[1].GetObject());
    EXPECT_EQ(car, &hits[1].BodyObject());
    // The wall has no rigid body, so its own object stands in as the body object.
    EXPECT_EQ(wall, &hits[2].BodyObject());
    // At x 0.7 the sphere still brushes zone and car, whose sides are at 0.5. After 10 units its
    // front is at 10.3, short of the wall's face at 11.5.
    EXPECT_EQ(Physics::SphereCastAll({{0.7f, 0, 0}}, 0.3f, 10).size(), 2u);

    EXPECT_EQ(Physics::Raycast({}, 20, LayerMask::OfLayer(8)).value().distance, 11.5f);
    EXPECT_EQ(Physics::Raycast({}, 20, {LayerMask::All(), Physics::Triggers::Ignore}).value().distance, 7.5f);
    EXPECT_FALSE(Physics::Raycast({{}, Axis::zero}));
    EXPECT_FALSE(Physics::Raycast({{NAN, 0, 0}}));
}

TEST_F(QueryTest, OverlapsGoByShapeAndNotByBounds)
{
    const Ref<Collider> diamond = Build<Collider>(R"({"rotation": [0, 45, 0], "BoxCollider": {"size": 2}})");
    // The diamond's faces are 1 from the centre along the diagonals. An offset of 0.85 is 1.2 away
    // diagonally, within reach of 0.3; 1.1 is 1.56 away and misses, though it lies inside the
    // bounds, which extend to 1.414.
    for (const auto& [offset, expected] : {std::pair{0.0f, 1u}, {0.85f, 1u}, {1.1f, 0u}}) {
        const Vector3 at(offset, 0, offset);
        EXPECT_EQ(Physics::OverlapSphere(at, 0.3f).size(), expected);
        EXPECT_EQ(Physics::OverlapBox(at, Vector3(0.3f), noRotation).size(), expected);
        EXPECT_EQ(Physics::OverlapCapsule(WithY(at, -9), WithY(at, 5), 0.3f).size(), expected);
    }
    diamond->GetObject().SetActive(false);
    EXPECT_TRUE(Physics::OverlapSphere({}, 5).empty());
    // An inactive collider drops out of the queries but still answers for its own closest points.
    EXPECT_TRUE(Near(diamond->ClosestPoint({5, 0, 5}), {0.707f, 0, 0.707f}));
    EXPECT_TRUE(Near(diamond->ClosestPointOnBounds({5, 0, 5}), {1.414f, 0, 1.414f}));
}

} // namespace
} // namespace Platform
