#pragma once

#include "platform/model/mesh.h"
#include "platform/physics/physics.h"
#include "tests/support/scene_test.h"

namespace Platform {

/// Writes down what the physics tells its object.
class Witness : public Component, public ContactListener, public TriggerListener {
public:
    void OnCollisionEnter(const Collision& collision) override
    {
        hits.push_back(collision);
        if (onHit)
            onHit();
    }
    void OnCollisionStay(const Collision&) override { ++contactSteps; }
    void OnCollisionExit(const Collision&) override { ++partings; }
    void OnTriggerEnter(Collider& other) override { story += "+" + other.GetObject().Name(); }
    void OnTriggerStay(Collider&) override { ++overlapSteps; }
    void OnTriggerExit(Collider& other) override { story += "-" + other.GetObject().Name(); }

    std::vector<Collision> hits;
    int contactSteps = 0;
    int partings = 0;
    std::string story; ///< "+Name" for each entry into a trigger, "-Name" for each exit
    int overlapSteps = 0;
    std::function<void()> onHit;
};

class PhysicsTest : public SceneTest {
protected:
    /// A floor whose top is at the origin.
    static Ref<Object> Ground()
    {
        return Build(R"({"name": "Ground", "BoxCollider": {"center": [0, -1, 0], "size": [2000, 2, 2000]}})");
    }

    /// A floor at the origin made of `cells` by `cells` squares of two triangles.
    static Ref<Object> MeshGround(int cells, float cellSize)
    {
        const Ref<Mesh> mesh = Assets::Create<Mesh>();
        const auto at = [&](int x, int z) { return Vertex{Vector3(x - cells / 2, 0, z - cells / 2) * cellSize}; };
        for (int x = 0; x < cells; ++x) {
            for (int z = 0; z < cells; ++z)
                mesh->AddQuad(at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x + 1, z));
        }
        mesh->Commit();
        const Ref<MeshCollider> collider = Make<MeshCollider>("Mesh");
        collider->SetMesh(mesh);
        return collider->GetObject();
    }

    /// A body of one kilogram with a collider one unit across.
    template <class Shape = BoxCollider>
    static Ref<RigidBody> Body(Vector3 position, std::string name = "Body")
    {
        const Ref<RigidBody> body = Make<RigidBody>(std::move(name));
        body->MovePosition(position);
        body->GetObject().AddComponent<Shape>();
        return body;
    }

    static Ref<Witness> Watch(Object& object) { return object.AddComponent<Witness>(); }

    /// Runs the steps that cover this much time.
    static void Simulate(float seconds) { RunSteps(RoundToInt(seconds / Time::step)); }

    static testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 0.01f)
    {
        if (Distance(actual, expected) <= tolerance)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << fmt::format("{} is not {}", actual, expected);
    }
};

} // namespace Platform
