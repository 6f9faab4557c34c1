#pragma once

#include "core/game.h"

namespace Platform {
class Slider;
}

namespace Game {

/// Loads a scene behind a loading panel whose bar follows the load.
class AsyncSceneLoader : public Component {
public:
    static void Describe(TypeInfo<AsyncSceneLoader>& type);

    void LoadScene(const std::string& scene);

    Ref<Slider> m_Slider;
    Ref<Object> m_Panel; ///< may be absent

    float progress = 0; ///< 0 to 1
    bool loading = false;

private:
    void OnFrame() override;
    Routine Loading(std::string scene);
};

} // namespace Game
