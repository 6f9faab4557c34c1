#pragma once

#include "core/game.h"

namespace Platform {
class Camera;
}

namespace Game {

/// Speed lines before the camera while the player moves fast; nearer and denser as the speed grows.
class SpeedEffect : public Component {
public:
    static void Describe(TypeInfo<SpeedEffect>& type);

    Ref<Camera> m_SpeedEffectCamera;
    Ref<Object> m_RootLines;
    std::vector<Ref<Object>> lines;
    float minZPos = -8;
    float maxZPos = -4;
    float lineLocalZPos = 10;
    float deltaZ = 0.5f;
    float deltaRot = 0.5f;             ///< degrees
    float velocityForEnableEffect = 5; ///< units a second
    float velocityForMaxEffect = 20;   ///< units a second

    /// The lines root's local depth at a squared speed; below the threshold, none.
    std::optional<float> RootDepth(float squaredSpeed) const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Show(bool on);

    float enableSquared = 25;
    float maxSquared = 400;
};

} // namespace Game
