// A property's mark on the map: a tap on it opens the property panel for that property.
#pragma once

#include "navigation/minimap/map_marks.h"

namespace Platform {
class Animator;
}

namespace Game {

class CheckInternet;
class GameItemProperty;
class InteractivePanelContainer;

class MarkForProperty : public MarkForMiniMap {
public:
    static void Describe(TypeInfo<MarkForProperty>& type);

    void DrawIcon() override;
    void MarckOnClick() override;
    /// Offline, shows the no-connection panel and says so.
    bool ConnectInternet();

    Ref<Game::GameItemProperty> GameItemProperty;
    Ref<Object> PropertyPanel;
    Ref<Animator> InteracitvePanel;
    Ref<Game::CheckInternet> CheckInternet;
    Ref<InteractivePanelContainer> Container;
};

} // namespace Game
