#pragma once

#include "platform/render/renderer.h"

#include <deque>

namespace Platform {

/// A ribbon that faces the camera. Its texture's u runs from 0 at the first point to 1 at the last.
class RibbonRenderer : public Renderer {
public:
    static void Describe(TypeInfo<RibbonRenderer>& type);

    Bounds WorldBounds() override;
    Shape ShapeFor(const Viewpoint& viewpoint) override;

    float width = 0.1f;
    std::optional<float> endWidth; ///< the same as `width` if not given
    Color color{1, 1, 1, 1};
    std::optional<Color> endColor;

protected:
    virtual std::vector<Vector3> WorldPoints() const = 0;

private:
    Material& DefaultMaterial() const override;

    Mesh ribbon;
};

/// A line through given points.
class LineRenderer : public RibbonRenderer {
public:
    static void Describe(TypeInfo<LineRenderer>& type);

    std::vector<Vector3> points;
    bool worldSpace = true; ///< false: the points move with the object

private:
    std::vector<Vector3> WorldPoints() const override;
};

/// The path that its object has taken lately. It starts at the object, and is forgotten when it is disabled.
class TrailRenderer : public RibbonRenderer {
public:
    static void Describe(TypeInfo<TrailRenderer>& type);

    void Clear() { marks.clear(); }

    float time = 0.5f;    ///< seconds until a point is dropped
    float spacing = 0.2f; ///< least distance between points

private:
    struct Mark {
        Vector3 position;
        float age = 0;
    };

    void OnLateFrame() override;
    void OnDisable() override;
    std::vector<Vector3> WorldPoints() const override;

    std::deque<Mark> marks; ///< newest first
};

} // namespace Platform
