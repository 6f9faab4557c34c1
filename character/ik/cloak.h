#pragma once

#include "core/game.h"

namespace Platform {
class Cloth;
} // namespace Platform

namespace Game {

/// Hides the hero's cloak while he sits in a vehicle, and starts its cloth afresh whenever it comes back.
class CloakController : public Component {
public:
    static void Describe(TypeInfo<CloakController>& type);

    bool IsHiden() const { return isHiden; }

    Ref<Cloth> cloth;

private:
    void OnEnable() override;
    void OnFrame() override;

    bool isHiden = false;
};

/// On the cloak: when it is enabled its cloth rests for `Frames` frames and then starts from the pose it has, so that
/// a character who was moved or switched back on does not drag its cloak from where it was.
class CloakResetter : public Component {
public:
    static void Describe(TypeInfo<CloakResetter>& type);

    bool IsReseted() const { return reseted; }

    bool DebugLog = false;
    Ref<Cloth> cloak; ///< the one on its own object when unset
    int Frames = 1;

private:
    void OnEnable() override;
    void OnFrame() override;

    int framesToWait = 0;
    bool reseted = false;
};

} // namespace Game
