// Pictures of models for the HUD and the shop, painted flat from a side with no perspective.
#pragma once

#include "tools/content/modelling/image.h"
#include "tools/content/modelling/model.h"

namespace Content {

/// A triangle already seen from where the picture is taken: its corners on the picture's plane, in model units, and
/// how far it lies from the viewer.
struct FlatTriangle {
    std::array<Vector2, 3> corners;
    float depth;
    Color color;
};

/// The lowest and the highest corner of all, on the picture's plane.
std::pair<Vector2, Vector2> BoundsOf(const std::vector<FlatTriangle>& triangles);

/// Paints the triangles, the farthest first, scaled to fill `width` by `height` pixels less `margin` on each side
/// and centred, on a clear background.
Image Snapshot(std::vector<FlatTriangle> triangles, int width, int height, int margin);

/// The triangles of a model as seen through `view`, which turns the model's space into the viewer's: x to the right,
/// y up, the viewer looking along -z. Faces turned away are left out, and each is lit from `light`, a direction in the
/// viewer's space. With `maxEdge` above 0, faces seen aslant are cut into pieces no longer than that, so that painting
/// the farthest first still draws what stands in front over what stands behind. Faces painted to take their
/// renderer's colour take `paint`, as the game's shader tints them.
std::vector<FlatTriangle> Flatten(const Node& model, const Matrix4& view, Vector3 light, float maxEdge = 0,
                                  Color paint = Color::white);

/// A model of the counter's goods seen a little from the right and from above, as it stands in the show room.
Image ShowcasePicture(const Model& model);

/// A vehicle on the show room's floor in its showroom `paint`, seen from before its right front corner and above.
Image ShowroomPicture(const Model& model, Color paint = Color::white);

/// Hangs a copy of `part`'s nodes under a new node of `whole` at `position`, as a template puts a wheel or a turret on
/// its body, so that a picture shows them together.
void Attach(Node& whole, const Model& part, Vector3 position);

} // namespace Content
