// Walking into an interior and out again: a fade to black, the interior's scene loaded or unloaded, a teleport, and
// the HUD and controls switched between the street and indoors.
#pragma once

#include "core/instance.h"
#include "navigation/locations/location_info.h"

namespace Platform {
class Image;
}

namespace Game::Locations {

class LocationsManager : public Component, public PlainInstance<LocationsManager> {
public:
    static constexpr float SpinnerShownAbove = 0.85f; ///< the screen's alpha above which the spinner shows
    static constexpr float SettleSeconds = 0.5f;      ///< between the teleport and the fade back
    static constexpr float SpinnerDegreesPerSecond = 240;

    static void Describe(TypeInfo<LocationsManager>& type);

    /// Ignored while inside, and while a walk in or out is under way.
    /// Both are the components or assets of their kinds: the manager holds them by weak references.
    void PlayerTryEnterLocation(ILocationExterior& exterior, ILocationInfo& info);
    void PlayerTryExitLocation();
    void LocationWasLoad(ILocationInterior& interior);
    Ref<MapOfInterestPoints> GetCurrentLocationMap() const;
    bool PlayerIsInlocation() const { return playerIsInLocation; }
    Ref<Object> MiniGameButton() const { return miniGameButton; }
    Ref<Object> GetGamble() const { return gamble; }
    bool Busy() const { return sequence; }

    Ref<Image> blackScreen;
    Ref<Object> spinner;
    Ref<Object> uiGame;
    Ref<Object> uiMain;
    float timeForDimming = 0.6f; ///< seconds of each fade
    Ref<Object> miniGameButton;
    Ref<Object> gamble; ///< what holds the interior's gambling game

private:
    void OnCreate() override;
    void OnDestroy() override;

    Routine WalkIn();
    Routine WalkOut();
    void BeginFade(bool toBlack);
    /// One frame of a fade; true once it is over.
    bool StepFade(bool toBlack);
    void SetAlpha(float alpha) const;
    void EnableTraffic(bool enable) const;
    void ShowHud(bool inside) const;
    /// Inside no longer: traffic on, HUD and controls of the street, the exit's notice, the location forgotten.
    void FinishOutside();
    void OnPlayerResurrected(float);

    ILocationInfo* Info() const;
    ILocationExterior* Exterior() const;
    ILocationInterior* Interior() const;
    void Forget();

    Ref<Asset> lastLocationInfo;
    Ref<Component> lastLocationExterior;
    Ref<Component> lastLocationInterior;
    std::string currentLocationScene;
    bool playerIsInLocation = false;
    bool dimmingProcess = false;
    float fadeTime = 0; ///< seconds of darkness: from 0 to `timeForDimming` and back
    bool sequence = false;
};

} // namespace Game::Locations
