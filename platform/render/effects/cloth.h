#pragma once

#include "platform/render/mesh_renderer.h"

namespace Platform {

/// A sphere on a bone that cloth slides over.
struct ClothSphere {
    static void Describe(TypeInfo<ClothSphere>& type);

    Ref<Object> bone;
    Vector3 center;
    float radius = 0.2f;
};

/// Lets the mesh of the SkinnedMeshRenderer beside it hang and flutter. A vertex may stray from its skinned place by
/// its finish's sway (0 to 1) times `slack`, so 0 pins it. A mesh without sway is left alone. Enabling it starts
/// again from the skinned pose.
class Cloth : public Component {
public:
    static void Describe(TypeInfo<Cloth>& type);

    /// Moves every enabled cloth on by the frame's time, once the frame's poses are final.
    static void AdvanceAll();
    /// Moves every enabled cloth on by `seconds`, for a tool that poses bones without running frames.
    static void AdvanceAll(float seconds);

    float slack = 1.6f; ///< units
    float airDrag = 3;  ///< how quickly the air slows it, per second
    float flutter = 1;  ///< strength of the ripples that speed and breeze raise
    std::vector<ClothSphere> spheres;

private:
    struct Point {
        Vector3 position;
        Vector3 previous; ///< where it was when the step began
        Vector3 velocity;
        Vector3 anchor; ///< where the skin would put it
        std::uint32_t vertex = 0;
        float freedom = 0;
        std::uint32_t pin = 0; ///< the nearest point that has no freedom
        float tether = 0;      ///< how far it is from that point in the mesh
    };

    struct Thread {
        std::uint32_t a = 0;
        std::uint32_t b = 0;
        float length = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    void Weave(const Mesh& source);
    void Tether(const Mesh& source);
    void Reset(const Mesh& pose);
    void FollowAnchors(const Mesh& pose, float seconds);
    void Step(float seconds);
    void PullThreads();
    void KeepClear();
    void Show(const Mesh& pose);

    Ref<SkinnedMeshRenderer> renderer;
    Ref<Mesh> wovenMesh;
    std::vector<Point> points;
    std::vector<Thread> threads;
    std::vector<std::uint32_t> pointOfVertex;
    Vector3 drift; ///< the velocity of the whole
    float scale = 1;
    float clock = 0;
    Mesh draped;
};

} // namespace Platform
