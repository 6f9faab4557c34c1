#pragma once

#include "core/game.h"

namespace Game {

/// A trigger area that keeps track of what is inside it; damage areas hurt it over time.
class EffectArea : public Component {
public:
    static void Describe(TypeInfo<EffectArea>& type);
};

} // namespace Game
