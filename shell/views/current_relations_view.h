#pragma once

#include "core/game.h"

namespace Platform {
class Image;
}

namespace Game {

class RelationManager;
enum class Faction;

/// A row of marks, such as the wanted stars, coloured by the player's standing with one faction. It is refreshed when
/// enabled and by `UpdateValues`, which a channel can call.
class CurrentRelationsView : public Component {
public:
    struct RelationImage {
        static void Describe(TypeInfo<RelationImage>& type);

        Ref<Image> image;
        float relation = 0; ///< lit while the standing is below this
        Color color;
    };

    static void Describe(TypeInfo<CurrentRelationsView>& type);

    CurrentRelationsView();

    void UpdateValues();
    void Setup() {}

    Ref<RelationManager> m_RelationManager;
    Faction m_ObservedFaction; ///< the police unless authored
    Color m_NormalColor;
    std::vector<RelationImage> m_RelationViews;

private:
    void OnEnable() override { UpdateValues(); }
};

} // namespace Game
