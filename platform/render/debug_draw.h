#pragma once

#include "platform/math/math.h"

namespace Platform {
class Mesh;
struct Viewpoint;
} // namespace Platform

/// Lines and boxes in the world for developers, shown by the main camera for one frame or for some seconds of real
/// time. They are dropped unless switched on, so calls can stay in the code.
namespace Platform::DebugDraw {

void SetVisible(bool visible);
bool IsVisible();

void Line(Vector3 from, Vector3 to, Color color, float seconds = 0);
void WireSphere(Vector3 center, float radius, Color color, float seconds = 0);
void WireBox(Vector3 center, Vector3 size, Quaternion rotation, Color color, float seconds = 0);
/// A filled box, see-through as far as the alpha of `color` says.
void SolidBox(Vector3 center, Vector3 size, Quaternion rotation, Color color, float seconds = 0);
/// Every triangle of `mesh` filled, scaled, turned and then moved to `center`.
void SolidMesh(const Mesh& mesh, Vector3 center, Quaternion rotation, Vector3 scale, Color color, float seconds = 0);

/// For the renderer: the lines as thin strips that face the viewpoint, and the boxes.
const Mesh& MeshFor(const Viewpoint& viewpoint);

} // namespace Platform::DebugDraw
