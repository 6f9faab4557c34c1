/*
 * Writes physics bodies as JSON text and has the scene builder turn each text into objects. Bones
 * nest: the text of a child goes inside that of its parent, so a limb is put together from its far
 * end inwards.
 */
#include "tests/support/physics_rigs.h"

#include "platform/data/json.h"
#include "platform/scene/scenes.h"

using namespace Platform;

namespace PhysicsRigs {

namespace {

// The members come without outer braces, so a caller can pass several, separated by commas.
Ref<Object> BuildAt(Vector3 position, const std::string& members)
{
    const std::string json =
        fmt::format(R"({{"position": [{}, {}, {}], {}}})", position.x, position.y, position.z, members);
    return Scenes::Build(ParseJson(json));
}

/// A bone that reaches `length` up from its pivot, or down when that is negative.
std::string Bone(Vector2 pivot, float length, float radius, float mass, std::string_view joint,
                 const std::string& children = "")
{
    // The capsule's centre lies half the length from the pivot: -0.3 gives a centre at -0.15 and a
    // height of 0.3. A joint must be empty or end in a comma, since another member follows it.
    return fmt::format(R"({{"position": [{}, {}, 0], "RigidBody": {{"mass": {}}}, {}
        "CapsuleCollider": {{"center": [0, {}, 0], "height": {}, "radius": {}}}, "children": [{}]}})",
                       pivot.x, pivot.y, mass, joint, length / 2, std::abs(length), radius, children);
}

} // namespace

Ref<Object> Car(Vector3 position)
{
    // The box spans heights 0.25 to 1.45, which leaves it clear of the ground so that the wheels
    // carry the car.
    return BuildAt(position, R"("RigidBody": {"mass": 1200, "centerOfMass": [0, 0.5, 0]},
        "BoxCollider": {"center": [0, 0.85, 0], "size": [1.8, 1.2, 4.2]}, "children": [
        {"position": [-0.8, 0.5, 1.3], "WheelCollider": {}}, {"position": [0.8, 0.5, 1.3], "WheelCollider": {}},
        {"position": [-0.8, 0.5, -1.3], "WheelCollider": {}}, {"position": [0.8, 0.5, -1.3], "WheelCollider": {}}])");
}

Ref<Object> Ragdoll(Vector3 position, bool active)
{
    constexpr std::string_view stiff = R"("RagdollJoint": {"swing": 30, "twist": 20},)";
    constexpr std::string_view loose = R"("RagdollJoint": {"swing": 70, "swingCenter": [0, 1, -0.5]},)";
    constexpr std::string_view hinge = R"("HingeJoint": {"axis": [1, 0, 0], "useLimits": true, "maxAngle": 130},)";
    const auto arm = [&](float x) {
        // Pivots are relative to the parent, so the lower bone starts at -0.3, where the upper one
        // ends.
        return Bone({x, 0.35f}, -0.3f, 0.06f, 2.5f, loose, Bone({0, -0.3f}, -0.35f, 0.05f, 2, hinge));
    };
    const auto leg = [&](float x) {
        return Bone({x, 0}, -0.45f, 0.09f, 8, loose, Bone({0, -0.45f}, -0.5f, 0.07f, 5, hinge));
    };
    const std::string head = Bone({0, 0.42f}, 0.25f, 0.11f, 5, stiff);
    const std::string chest = Bone({0, 0.15f}, 0.42f, 0.16f, 18, stiff, head + "," + arm(-0.23f) + "," + arm(0.23f));
    // The hips' pivot at 0.95 is the sum of the leg bones, 0.45 + 0.5, so the legs end at the
    // height of the given position.
    const std::string hips = Bone({0, 0.95f}, 0.15f, 0.15f, 12, "", chest + "," + leg(-0.1f) + "," + leg(0.1f));
    return BuildAt(position, fmt::format(R"("active": {}, "children": [{}])", active, hips));
}

} // namespace PhysicsRigs
