/*
 * Runs the player's way into an interior and back as routines spread over many frames. A request
 * sets sequence and starts WalkIn or WalkOut, which darken the screen, load or unload the scene,
 * teleport the player and fade back. While the scene loads, the interior hands itself over through
 * LocationWasLoad, and WalkIn then asks it for the enter point. sequence refuses further requests
 * while it is set, and playerIsInLocation tells whether entering or leaving is open. A failed
 * entry, a walk out and a resurrection inside all end in FinishOutside.
 */
#include "navigation/locations/locations_manager.h"

#include "camera/controls/controls.h"
#include "character/managers/player_die_manager.h"
#include "character/managers/player_interactions_manager.h"
#include "city/traffic/traffic_manager.h"
#include "core/channels/game_event.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

namespace Game::Locations {

REGISTER_CLASS(LocationsManager, Component);

void LocationsManager::Describe(TypeInfo<LocationsManager>& type)
{
    type.Field("blackScreen", &LocationsManager::blackScreen)
        .Field("spinner", &LocationsManager::spinner)
        .Field("uiGame", &LocationsManager::uiGame)
        .Field("uiMain", &LocationsManager::uiMain)
        .Field("timeForDimming", &LocationsManager::timeForDimming)
        .Field("miniGameButton", &LocationsManager::miniGameButton)
        .Field("gamble", &LocationsManager::gamble)
        .Method("PlayerTryExitLocation", &LocationsManager::PlayerTryExitLocation)
        .Property("PlayerIsInLocation", &LocationsManager::playerIsInLocation)
        .Property("Busy", &LocationsManager::sequence)
        .Property("CurrentLocationScene", &LocationsManager::currentLocationScene);
}

void LocationsManager::OnCreate()
{
    // An object that does not get the instance stops here and never listens for resurrections.
    if (!ClaimInstance())
        return;
    if (const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance())
        deaths->PlayerResurrectEvent.Add(this, &LocationsManager::OnPlayerResurrected);
}

void LocationsManager::OnDestroy()
{
    if (const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance())
        deaths->PlayerResurrectEvent.Remove(this, &LocationsManager::OnPlayerResurrected);
}

ILocationInfo* LocationsManager::Info() const
{
    // The reference is held as an Asset, so the cast goes sideways to the interface. An empty
    // reference gives null, which callers must check.
    return dynamic_cast<ILocationInfo*>(lastLocationInfo.Get());
}

ILocationExterior* LocationsManager::Exterior() const
{
    return dynamic_cast<ILocationExterior*>(lastLocationExterior.Get());
}

ILocationInterior* LocationsManager::Interior() const
{
    return dynamic_cast<ILocationInterior*>(lastLocationInterior.Get());
}

void LocationsManager::Forget()
{
    lastLocationInfo = {};
    lastLocationExterior = {};
    lastLocationInterior = {};
}

void LocationsManager::LocationWasLoad(ILocationInterior& interior)
{
    lastLocationInterior = dynamic_cast<Component*>(&interior);
}

Ref<MapOfInterestPoints> LocationsManager::GetCurrentLocationMap() const
{
    // The map is available from the moment an entry is accepted until Forget, so visitors can ask
    // for it before playerIsInLocation is set.
    const ILocationInfo* info = Info();
    return info ? info->GetMap() : Ref<MapOfInterestPoints>{};
}

void LocationsManager::PlayerTryEnterLocation(ILocationExterior& exterior, ILocationInfo& info)
{
    // A second touch of the door while the screen darkens would load the interior twice.
    if (playerIsInLocation || sequence)
        return;
    lastLocationExterior = dynamic_cast<Component*>(&exterior);
    lastLocationInfo = dynamic_cast<Asset*>(&info);
    // Set before the routine starts, so a second request is refused from here on.
    sequence = true;
    StartRoutine(WalkIn());
}

void LocationsManager::PlayerTryExitLocation()
{
    // WalkIn sets playerIsInLocation before its fade back, so it is sequence that holds off an
    // exit until that fade is over.
    if (!playerIsInLocation || sequence)
        return;
    sequence = true;
    StartRoutine(WalkOut());
}

void LocationsManager::EnableTraffic(bool enable) const
{
    if (TrafficManager::HasInstance())
        TrafficManager::Instance()->EnableTrafficSpawn(enable);
}

void LocationsManager::ShowHud(bool inside) const
{
    // Both walks hide uiGame while the screen darkens, so it is shown again in either case; only
    // uiMain depends on the side.
    if (uiGame)
        uiGame->SetActive(true);
    if (uiMain)
        uiMain->SetActive(!inside);
    Controls::SetControlsByType(inside ? ControlsType::CharacterIndoor : ControlsType::Character);
}

Routine LocationsManager::WalkIn()
{
    EnableTraffic(false);
    if (uiGame)
        uiGame->SetActive(false);
    BeginFade(true);
    do
        co_await EndOfFrame();
    while (!StepFade(true));
    // Looked up after the fade rather than before it, because the manager's references are weak
    // and frames have passed.
    const ILocationInfo* info = Info();
    const std::string scene = info ? info->GetLocationSceneName() : std::string{};
    if (!scene.empty()) {
        // The interior tells that it is here when it is enabled.
        co_await Scenes::Load(scene, LoadMode::Additive);
        co_await NextFrame();
    }
    // Read only after the load, since LocationWasLoad fills the reference from the interior's
    // OnEnable.
    const ILocationInterior* interior = Interior();
    const Ref<Object> enterPoint = interior ? interior->GetEnterPoint() : Ref<Object>{};
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    // The teleport is tried only when both the enter point and the player's manager exist; if
    // anything is lacking, the entry is undone.
    if (!enterPoint || !interactions || !interactions->TeleportPlayerToPosition(*enterPoint)) {
        Log::Error("Teleport failed");
        if (!scene.empty() && Scenes::IsLoaded(scene))
            Scenes::Unload(scene);
        // Street HUD and traffic come back while the screen is still black, so the fade already
        // opens on the street.
        FinishOutside();
        BeginFade(false);
        do
            co_await EndOfFrame();
        while (!StepFade(false));
        sequence = false;
        co_return;
    }
    // Recorded only after the teleport succeeded; WalkOut and OnPlayerResurrected unload the scene
    // by this name.
    currentLocationScene = scene;
    playerIsInLocation = true;
    co_await Seconds(SettleSeconds);
    ShowHud(true);
    if (const ILocationInfo* location = Info(); location && location->OnLocationEnterEvent())
        location->OnLocationEnterEvent()->Raise();
    BeginFade(false);
    do
        co_await EndOfFrame();
    while (!StepFade(false));
    sequence = false;
}

Routine LocationsManager::WalkOut()
{
    EnableTraffic(true);
    if (uiGame)
        uiGame->SetActive(false);
    BeginFade(true);
    do
        co_await EndOfFrame();
    while (!StepFade(true));
    if (!currentLocationScene.empty() && Scenes::IsLoaded(currentLocationScene))
        Scenes::Unload(currentLocationScene);
    // The exit point comes from the city's side, so unloading the interior first does not take it
    // away.
    const ILocationExterior* exterior = Exterior();
    const Ref<Object> exitPoint = exterior ? exterior->GetExitPoint() : Ref<Object>{};
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (!exitPoint || !interactions || !interactions->TeleportPlayerToPosition(*exitPoint))
        Log::Error("Teleport failed");
    // Even a refused teleport ends outside: the interior is gone, so the hero must not be thought inside.
    currentLocationScene.clear();
    // Cleared before the wait below, so a resurrection during it finds the player outside and
    // OnPlayerResurrected returns at once.
    playerIsInLocation = false;
    co_await Seconds(SettleSeconds);
    FinishOutside();
    BeginFade(false);
    do
        co_await EndOfFrame();
    while (!StepFade(false));
    sequence = false;
}

void LocationsManager::FinishOutside()
{
    playerIsInLocation = false;
    currentLocationScene.clear();
    EnableTraffic(true);
    ShowHud(false);
    if (const ILocationInfo* location = Info(); location && location->OnLocationExitEvent())
        location->OnLocationExitEvent()->Raise();
    // Must come last: the exit notice above is reached through lastLocationInfo, which this
    // empties.
    Forget();
}

void LocationsManager::OnPlayerResurrected(float)
{
    // Brought back in the city after dying inside: the interior goes as on a walk out, without its fade.
    if (!playerIsInLocation)
        return;
    if (!currentLocationScene.empty() && Scenes::IsLoaded(currentLocationScene))
        Scenes::Unload(currentLocationScene);
    FinishOutside();
    dimmingProcess = false;
    sequence = false;
    // The screen is put straight into the state a finished fade back leaves: clear, hidden and
    // without a spinner.
    SetAlpha(0);
    if (blackScreen)
        blackScreen->GetObject().SetActive(false);
    if (spinner)
        spinner->SetActive(false);
}

void LocationsManager::SetAlpha(float alpha) const
{
    if (blackScreen)
        blackScreen->color = Color{0, 0, 0, alpha};
    // The spinner turns while it shows, clockwise.
    if (spinner && spinner->IsActive())
        spinner->SetLocalEulerAngles(
            {0, 0, spinner->LocalEulerAngles().z - SpinnerDegreesPerSecond * Time::UnscaledDelta()});
}

void LocationsManager::BeginFade(bool toBlack)
{
    // StepFade continues from the fadeTime set here, so this must run before each loop of steps.
    dimmingProcess = true;
    fadeTime = toBlack ? 0 : timeForDimming;
    if (blackScreen)
        blackScreen->GetObject().SetActive(true);
}

bool LocationsManager::StepFade(bool toBlack)
{
    // Unscaled time keeps the fade running at its normal pace when game time is slowed or stopped.
    const float frame = Time::UnscaledDelta();
    fadeTime += toBlack ? frame : -frame;
    // With timeForDimming at 0.6, a fadeTime of 0.3 gives alpha 0.5, and the spinner's threshold
    // of 0.85 lies at 0.51 seconds. The clamp absorbs the overshoot of the last frame, and the
    // lower bound on the divisor avoids dividing by zero when the fade time is 0.
    const float alpha = std::clamp(fadeTime / std::max(timeForDimming, 1e-3f), 0.0f, 1.0f);
    SetAlpha(alpha);
    if (spinner && toBlack && alpha > SpinnerShownAbove)
        spinner->SetActive(true);
    if (spinner && !toBlack && alpha < SpinnerShownAbove)
        spinner->SetActive(false);
    const bool done = toBlack ? fadeTime >= timeForDimming : fadeTime <= 0;
    if (!done)
        return false;
    dimmingProcess = false;
    // Faded in, the screen stays black; faded out, it goes.
    if (!toBlack && blackScreen)
        blackScreen->GetObject().SetActive(false);
    return true;
}

} // namespace Game::Locations
