// The solids that models are put together from. They come out white, closed and shaded.
#pragma once

#include "tools/content/modelling/mesh.h"

namespace Content {

/// A closed flat shape, as its corners in either direction.
using Outline = std::vector<Vector2>;
/// One cross-section of a loft.
using Ring = std::vector<Vector3>;

/// About the origin, anticlockwise, with a flat side at the bottom.
Outline Circle(float radius, int sides = 12);
/// About the origin, anticlockwise. A corner of one step is a chamfer.
Outline RoundedRectangle(Vector2 size, float radius, int cornerSteps = 1);
/// Moves every side inwards, or outwards by a negative distance.
Outline Inset(const Outline& outline, float distance);
/// Lays an outline level at height `y`: its (x, y) become (x, z).
Ring RingAtY(const Outline& outline, float y);
/// Stands an outline up at depth `z`, as a rib of a hull does.
Ring RingAtZ(const Outline& outline, float z);

/// About the origin. 12 triangles, or 44 with a bevel.
Mesh Box(Vector3 size, float bevel = 0);
/// A box between two opposite corners.
Mesh Block(Vector3 corner, Vector3 oppositeCorner, float bevel = 0);
/// A bar of square section between two points.
Mesh Beam(Vector3 from, Vector3 to, float thickness);
/// Stands on the origin.
Mesh Cylinder(float radius, float height, int sides = 12, float bevel = 0);
/// Stands on the origin.
Mesh Cone(float bottomRadius, float topRadius, float height, int sides = 12);
/// A cylinder between two points.
Mesh Rod(Vector3 from, Vector3 to, float radius, int sides = 8);
/// About the origin.
Mesh Sphere(float radius, int sides = 12, int bands = 8);
/// About the origin, lying level.
Mesh Torus(float radius, float tubeRadius, int sides = 16, int tubeSides = 8);
/// A round pipe through the points.
Mesh Tube(const std::vector<Vector3>& path, float radius, int sides = 8);

/// Spins a profile of (radius, y) points about the y axis. List them from the bottom, up the outside, to the top.
/// It is closed only where the profile meets the axis. u runs round it and v along the profile.
Mesh Lathe(const Outline& profile, int sides = 12);
/// Skins rings that have the same number of points, in whichever direction they run. u runs round it and v along it.
Mesh Loft(const std::vector<Ring>& rings, bool capped = true);
/// Gives an outline in x and y, which may be concave, a depth in z about z = 0.
Mesh Extrude(const Outline& outline, float depth, float bevel = 0);
/// The same for a side view: the outline's x is forward (z), and the width lies in x. Suits cars and guns.
Mesh ExtrudeSideView(const Outline& outline, float width, float bevel = 0);
/// Raises a ground plan in x and z from `bottom` to `top`.
Mesh Prism(const Outline& plan, float bottom, float top, float bevel = 0);

/// One flat face, which may be concave, seen from the side on which its corners run clockwise.
Mesh Polygon(const Ring& corners);
/// An upright rectangle about the origin that faces +z and shows the part `uv` of its texture.
Mesh Panel(Vector2 size, Rect uv = {0, 0, 1, 1});

} // namespace Content
