#pragma once

#include "platform/math/math.h"
#include "platform/model/bitmap.h"

#include <optional>

namespace Platform {

class Object;

/// How a picture of an object is taken. The camera backs away until the subject just fits.
struct PhotoSetup {
    int width = 512;
    int height = 512;
    float yaw = 205;                 ///< of the camera, in degrees: 180 looks at the front of a model, 0 at its back
    float pitch = 15;                ///< positive looks down
    float fieldOfView = 30;          ///< 0 is orthographic
    float zoom = 1;                  ///< above 1 crops
    std::optional<Bounds> framing;   ///< what must fit, instead of the subject; keeps the frames of a strip steady
    std::optional<Vector3> position; ///< puts the camera here instead, and fits nothing
    float farClipPlane = 650;        ///< with `position`
    std::optional<Color> background = Color{0, 0, 0, 0}; ///< none: the sky, with haze and the scene's own sun
};

/// Draws the enabled renderers at and below `subject`, with shadows and smooth edges. Needs a graphics context.
Bitmap Photograph(Object& subject, const PhotoSetup& setup = {});

/// The box round everything that the enabled renderers at and below `subject` draw.
Bounds DrawnBounds(Object& subject);

} // namespace Platform
