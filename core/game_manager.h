#pragma once

#include "core/instance.h"

namespace Game {

/// The switches of the city scene that belong to no one area.
class GameManager : public Component, public LazyInstance<GameManager> {
public:
    static void Describe(TypeInfo<GameManager>& type);

    static inline bool ShowDebugs = false; ///< lets debug output reach the log

    bool IsTransformersGame = false; ///< robots drop energy, and nobody drops money or ammunition

private:
    void OnCreate() override { ClaimInstance(); }
};

} // namespace Game
