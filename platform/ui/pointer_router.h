#pragma once

#include "platform/input/pointer.h"

/// Carries each finger's events to the widgets, at the start of every frame.
namespace Platform::PointerRouter {

/// Whether a finger is down that landed on a widget.
bool IsTouchingWidget();

/// Puts a finger that is not on the screen down on the middle of an object, and returns its number.
int Press(Object& target);
/// Lifts it, clicking the object if asked to.
void Release(int finger, bool click);

} // namespace Platform::PointerRouter
