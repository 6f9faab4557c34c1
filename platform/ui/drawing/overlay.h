#pragma once

namespace Platform {
class Object;
}

/// Draws the canvases over the cameras' picture.
namespace Platform::Overlay {

/// Lets what a branch that has just been hidden showed in the last frame linger and fade.
void FadeOut(const Object& branch, float seconds);

} // namespace Platform::Overlay
