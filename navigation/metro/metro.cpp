/*
 * Carries the hero through a metro ride. Walking down a station's stairs leads to GetInMetro,
 * which marks the ride as begun, plays the way-down cutscene and then enlarges the map and opens
 * the destination chooser. The chooser paints the stations' marks and pulses the chosen one until
 * TakeTheSubway or ExitMetro brings the rider up through the station's ExitFromMetro. Stations,
 * chooser and map marks work from the manager's InMetro, CurrentMetro and TerminusMetro, so the
 * manager has to exist before a station starts.
 */
#include "navigation/metro/metro.h"

#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "city/factions/factions_manager.h"
#include "navigation/metro/cutscene.h"
#include "navigation/minimap/map_marks.h"
#include "navigation/minimap/mini_map.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/scene/time.h"
#include "platform/ui/controls/control.h"
#include "shell/adverts/ads_manager.h"
#include "shell/hud/ui_game.h"
#include "shell/panels/menu_panel_manager.h"

namespace Game::GlobalComponent {

REGISTER_CLASS(Metro, Component);
REGISTER_CLASS(MetroManager, Component);
REGISTER_CLASS(MetroPanel, Component);

namespace {

// The result is empty while there is no interactions manager, so callers test it before use.
Ref<Game::Player> CurrentPlayer()
{
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    return interactions ? interactions->Player() : Ref<Game::Player>{};
}

// Asks for existence first because MetroManager::Instance() fails without a manager. The exit
// cutscene takes this as both of its callbacks.
void ClearRide()
{
    if (MetroManager::InstanceExists())
        MetroManager::Instance()->InMetro = false;
}

} // namespace

// A station.

void Metro::Describe(TypeInfo<Metro>& type)
{
    type.Field("EnterPoint", &Metro::EnterPoint)
        .Field("MainEnterCutsceneManager", &Metro::MainEnterCutsceneManager)
        .Field("MainExitCutsceneManager", &Metro::MainExitCutsceneManager)
        .Field("MetroMark", &Metro::MetroMark)
        .Method("ExitFromMetro", &Metro::ExitFromMetro);
}

void Metro::OnStart()
{
    if (!MetroMark)
        MetroMark = GetComponentInChildren<MetroMarkForMiniMap>(Inactive::Include);
    // The mark needs this link back: a click on a mark without MainMetro is ignored.
    if (MetroMark)
        MetroMark->MainMetro = this;
    MetroManager::Instance()->RegisterMetro(this);
}

// Heights are compared relative to the station. With the station at y = 10 and the limit of -2, a
// hero entering at y = 7.5 gives -2.5 and starts a ride, while one at y = 8.5 gives -1.5 and does
// not. Flying heroes and those in vehicles are turned away before that.
void Metro::OnTriggerEnter(Collider& other)
{
    const Ref<Game::Player> player = other.GetObject().GetComponentInParent<Game::Player>();
    if (!player || player->IsFlying())
        return;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (interactions && interactions->inVehicle)
        return;
    // Only a walk down the stairs, tested as the hero enters a trigger, starts a ride.
    if (player->Position().y - Position().y < MetroHight)
        MetroManager::Instance()->GetInMetro();
}

// Without a way-down cutscene the callback runs at once, inside this call, so the caller must have
// its own state ready beforehand.
void Metro::EnterInMetro(std::function<void()> callback)
{
    MetroManager& manager = *MetroManager::Instance();
    manager.CurrentMetro = this;
    if (!MainEnterCutsceneManager) {
        callback();
        return;
    }
    // A forced stop, such as the player's death, takes the second callback: the ride is cleared
    // and the chooser does not open.
    MainEnterCutsceneManager->Init(std::move(callback), [this] { ExitMetroCallback(); });
}

void Metro::ExitMetroCallback()
{
    ClearRide();
}

// Serves both a ride to another station and coming back up at the same one. The hero is moved
// before the cutscene starts, so the scene plays from the exit point.
void Metro::ExitFromMetro()
{
    MetroManager& manager = *MetroManager::Instance();
    manager.CurrentMetro = this;
    // A choice left here would still be selected when the chooser next opens.
    manager.TerminusMetro = {};
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
        interactions && EnterPoint)
        interactions->TeleportPlayerToPosition(*EnterPoint);
    if (!MainExitCutsceneManager) {
        ClearRide();
        return;
    }
    // InMetro stays true until the cutscene ends, so GetInMetro is refused while the hero is still
    // coming up. Both endings clear it, otherwise a stopped scene would block later rides.
    MainExitCutsceneManager->Init(ClearRide, ClearRide);
}

// The manager.

void MetroManager::Describe(TypeInfo<MetroManager>& type)
{
    type.Field("MetroPanel", &MetroManager::MetroPanel)
        .Method("GetInMetro", &MetroManager::GetInMetro)
        .Method("TakeTheSubway", &MetroManager::TakeTheSubway)
        .Method("ExitMetro", &MetroManager::ExitMetro)
        .Property("InMetro", &MetroManager::InMetro)
        .Property("CurrentMetro", &MetroManager::CurrentMetro)
        .Property("TerminusMetro", &MetroManager::TerminusMetro)
        .Property("Metros", &MetroManager::Metros);
}

Ref<MetroManager> MetroManager::Instance()
{
    if (!instance)
        Fail("Metro Manager not find");
    return instance;
}

void MetroManager::OnStart()
{
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        getInButton = interactions->GetInMetroButton;
    if (!MetroPanel)
        MetroPanel = MetroPanel::Instance();
}

// Empty references and stations already listed are skipped, so registering twice does no harm.
void MetroManager::RegisterMetro(Ref<Metro> metro)
{
    if (metro && std::ranges::find(Metros, metro) == Metros.end())
        Metros.push_back(std::move(metro));
}

// Called through slowUpdate with a period of two seconds, so the button can linger briefly after
// the hero walks out of range. This check hides the button but does not show it.
void MetroManager::CheckButton()
{
    // The player is asked for at each look: after a change of form the old one stays behind.
    const Ref<Game::Player> player = CurrentPlayer();
    if (!player || !CurrentMetro || !getInButton)
        return;
    if (Distance(player->Position(), CurrentMetro->Position()) > DistanceToDisableButton)
        getInButton->GetObject().SetActive(false);
}

void MetroManager::GetInMetro()
{
    if (InMetro || !CurrentMetro)
        return;
    // Set before the cutscene starts, because EnterInMetro may run its callback at once, and
    // because a further trigger during the scene must find the ride already begun.
    InMetro = true;
    if (getInButton)
        getInButton->GetObject().SetActive(false);
    CurrentMetro->EnterInMetro([this] { AfterEntering(); });
}

// Continues the ride once the way down has ended normally, or at once when the station has no
// cutscene for it.
void MetroManager::AfterEntering()
{
    if (FactionsManager::HasInstance()) {
        FactionsManager& factions = *FactionsManager::Instance();
        // Read once, so both relief calls rest on the star count from before the first. One or two
        // stars bring a total change of 4; with none, or with three or more, relations stay as
        // they are.
        const int stars = factions.WantedStars();
        if (stars >= 1 && stars <= MaxCopStarsToLostAttention) {
            factions.ChangePlayerRelations(Faction::Police, PoliceRelief);
            factions.ChangePlayerRelations(Faction::Police, PoliceRelief);
        }
    }
    // The chooser's OnDisable returns the map to its small size.
    if (const Ref<MiniMap> map = MiniMap::Instance())
        map->ChangeMapSize(true);
    AdsManager::ShowFullscreenAd();
    if (MetroPanel)
        MetroPanel->Open();
}

void MetroManager::TakeTheSubway()
{
    if (!CurrentMetro || !TerminusMetro)
        return;
    if (const Ref<UIGame> hud = UIGame::Instance())
        hud->Resume();
    // ExitFromMetro empties TerminusMetro, so a local reference keeps hold of the destination
    // during the call.
    const Ref<Metro> destination = TerminusMetro;
    destination->ExitFromMetro();
}

// Gives up the ride: the hero comes up at the station he went down from.
void MetroManager::ExitMetro()
{
    if (CurrentMetro)
        CurrentMetro->ExitFromMetro();
}

// The destination chooser.

void AnimationSetup::Describe(TypeInfo<AnimationSetup>& type)
{
    type.Field("Scale", &AnimationSetup::Scale)
        .Field("StartColor", &AnimationSetup::StartColor)
        .Field("EndColor", &AnimationSetup::EndColor)
        .Field("timePerFrame", &AnimationSetup::timePerFrame);
}

void MetroPanel::Describe(TypeInfo<MetroPanel>& type)
{
    type.Field("MetroMapMarkDefaultScale", &MetroPanel::MetroMapMarkDefaultScale)
        .Field("MetroMapMarkScale", &MetroPanel::MetroMapMarkScale)
        .Field("m_DefaultColor", &MetroPanel::m_DefaultColor)
        .Field("MetroPaneleAnimator", &MetroPanel::MetroPaneleAnimator)
        .Field("MenuManager", &MetroPanel::MenuManager)
        .Field("AnimationSettings", &MetroPanel::AnimationSettings)
        .Method("Open", &MetroPanel::Open);
}

Ref<MetroPanel> MetroPanel::Instance()
{
    if (!instance)
        instance = FindInScenes<MetroPanel>(Inactive::Include);
    return instance;
}

void MetroPanel::Open()
{
    const Ref<Game::Player> player = CurrentPlayer();
    if (player && player->IsDead())
        return;
    if (MenuManager && MetroPaneleAnimator)
        MenuManager->OpenPanel(MetroPaneleAnimator);
}

void MetroPanel::ScaleMarks(float scale) const
{
    if (!manager)
        return;
    for (const Ref<Metro>& metro : manager->Metros)
        if (metro && metro->MetroMark)
            metro->MetroMark->SetIconScale(scale);
}

// HasInstance is asked first because Instance() would fail without a manager. In that case the
// panel changes nothing, and OnDisable has nothing to undo.
void MetroPanel::OnEnable()
{
    manager = MetroManager::HasInstance() ? MetroManager::Instance() : Ref<MetroManager>{};
    if (!manager)
        return;
    wasEnabled = true;
    if (const Ref<UIGame> hud = UIGame::Instance())
        hud->Pause();
    ScaleMarks(MetroMapMarkScale);
    // Forgetting the last pulsed mark makes Pulse treat the next one as a new choice and restart
    // its timer.
    animatedMetro = {};
    CheckSelected();
}

void MetroPanel::OnDisable()
{
    if (!wasEnabled || !manager)
        return;
    if (const Ref<UIGame> hud = UIGame::Instance())
        hud->Resume();
    ScaleMarks(MetroMapMarkDefaultScale);
    for (const Ref<Metro>& metro : manager->Metros)
        if (metro && metro->MetroMark)
            metro->MetroMark->SetIconColor(m_DefaultColor);
    animatedMetro = {};
    if (const Ref<MiniMap> map = MiniMap::Instance())
        map->ChangeMapSize(false);
}

// Runs when the chooser opens and after a click on a mark. The current station is tested first, so
// one that is also the terminus is painted as current.
void MetroPanel::CheckSelected()
{
    if (!manager || !GetObject().IsActive())
        return;
    for (const Ref<Metro>& metro : manager->Metros) {
        if (!metro || !metro->MetroMark)
            continue;
        if (metro == manager->CurrentMetro)
            metro->MetroMark->SetCurrent();
        else if (metro == manager->TerminusMetro)
            metro->MetroMark->Select();
        else
            metro->MetroMark->DisableSelected();
    }
}

// These tests are what let Pulse follow manager, TerminusMetro and MetroMark without checking them
// again.
void MetroPanel::OnFrame()
{
    if (manager && manager->TerminusMetro && manager->TerminusMetro->MetroMark)
        Pulse();
}

// The first half of a pulse eases towards StartColor and the enlarged size, the second half back
// to EndColor and the normal one. With the default settings the size target goes from 110 to 220
// and back.
void MetroPanel::Pulse()
{
    const Ref<MetroMarkForMiniMap> chosen = manager->TerminusMetro->MetroMark;
    if (chosen != animatedMetro) {
        // A new choice: the last one gets its size back, and the pulse begins on the next frame.
        if (animatedMetro)
            animatedMetro->SetIconScale(MetroMapMarkScale);
        animatedMetro = chosen;
        timer = 0;
        return;
    }
    // The game stands paused, so the pulse keeps time by the length of a physics step.
    const float step = Time::step;
    timer += step;
    const bool growing = timer < AnimationSettings.timePerFrame / 2;
    const Color towards = growing ? AnimationSettings.StartColor : AnimationSettings.EndColor;
    const float size = growing ? MetroMapMarkScale * AnimationSettings.Scale : MetroMapMarkScale;
    const Color now = chosen->IconColor();
    // Each frame covers a share of the remaining gap. With a step of 0.02 the colour covers 0.16
    // of it and the size 0.04, so a size of 110 heading for 220 becomes 114.4. The cap of 1 keeps
    // a long step from overshooting the target.
    chosen->SetIconColor(now + (towards - now) * std::min(1.0f, 8 * step));
    chosen->SetIconScale(chosen->IconScale + (size - chosen->IconScale) * std::min(1.0f, 2 * step));
    if (timer > AnimationSettings.timePerFrame)
        timer = 0;
}

} // namespace Game::GlobalComponent
