// What every file of the game starts from: the object model, in reach without its namespace.
#pragma once

#include "platform/scene/component.h"

namespace Game {

using namespace Platform;

} // namespace Game
