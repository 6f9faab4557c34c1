#pragma once

#include "core/game.h"

namespace Game {

class BonusInfoPrimitive;
class MusicList;

/// Lists the radio stations and their tracks on the credits screen while it is shown.
class CreditsManager : public Component {
public:
    static void Describe(TypeInfo<CreditsManager>& type);

    void Init();

    Ref<MusicList> m_StationList;
    Ref<Object> m_Content;
    Ref<BonusInfoPrimitive> m_StationViewObject;
    Ref<BonusInfoPrimitive> m_TrackViewObject;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game
