#pragma once

#include "items/stats/character_stat.h"

namespace Platform {
class Text;
} // namespace Platform

namespace Game {

/// A stat as a whole number, in the label on its own object.
class StatText : public CharacterStatDisplay {
public:
    static void Describe(TypeInfo<StatText>& type);

    void UpdateDisplayValue() override;

private:
    /// Found on first use; without one the number switches itself off.
    bool FindLabel();

    Ref<Text> label;
    bool searched = false;
};

} // namespace Game
