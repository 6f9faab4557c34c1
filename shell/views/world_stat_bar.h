#pragma once

#include "items/stats/character_stat.h"

namespace Platform {
class WorldText;
}

namespace Game {

/// A bar above a character or object, turned to the camera, that shrinks with a stat and reads in percent. It hides
/// while the stat is full or empty.
class WorldStatBar : public CharacterStatDisplay {
public:
    static constexpr const char* ofHundredString = "/100";

    static void Describe(TypeInfo<WorldStatBar>& type);

    void UpdateDisplayValue() override;
    void OnChanged(float /*amount*/) override {}
    void SetStatBarActive(bool on);

    Ref<Object> CamTrf;                ///< whose rotation it copies; the main camera's when unset
    Ref<Object> SpriteFrontTrf;        ///< the front bar, scaled along x
    Ref<WorldText> TextMesh;           ///< may be absent
    std::vector<Ref<Object>> Children; ///< shown and hidden together; its own children when none are authored

private:
    void OnStart() override;

    float percentage = 0;
    bool isSetActive = true;
};

} // namespace Game
