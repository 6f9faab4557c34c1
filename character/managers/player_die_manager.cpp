/*
 * Carries the game from the hero's death back to play. OnPlayerDie records the kind of death and
 * starts DeathRoutine, which darkens the screen, chooses the place and price of return, revives
 * the hero, types the message, settles the price and fades back in. currentRessurectInfo passes
 * the choice from ChangeRessurectInfo to RessurectPlayer and on to the payment, so the three must
 * run in that order. Because a new death may begin while an older routine is still fading,
 * deathCount tells a routine whether the screen is still its own.
 */
#include "character/managers/player_die_manager.h"

#include "camera/controls/controls.h"
#include "character/effects/dont_go_through_things.h"
#include "character/managers/player_interactions_manager.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "city/entities/entity_manager.h"
#include "city/factions/factions_manager.h"
#include "core/channels/game_event.h"
#include "core/feed/in_game_log_manager.h"
#include "core/localization/localization_manager.h"
#include "core/sectors/sector_manager.h"
#include "items/counters/player_info_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "quests/bus/game_event_manager.h"
#include "shell/adverts/helpfull_ads_manager.h"
#include "shell/panels/menu_panel_manager.h"

namespace Game {

namespace {

// Null points are skipped, and an empty list gives null. The comparison is strict, so of two
// equally near points the earlier one in the list wins.
Ref<Object> Nearest(Vector3 position, const std::vector<Ref<Object>>& points)
{
    Ref<Object> nearest;
    float best = infinity;
    for (const Ref<Object>& point : points) {
        if (!point)
            continue;
        if (const float distance = Distance(position, point->Position()); distance < best) {
            best = distance;
            nearest = point;
        }
    }
    return nearest;
}

} // namespace

REGISTER_CLASS(PlayerDieManager, Component);

void PlayerDieManager::UILinks::Describe(TypeInfo<UILinks>& type)
{
    type.Field("MenuManager", &UILinks::MenuManager)
        .Field("DeadPanel", &UILinks::DeadPanel)
        .Field("BlackScreen", &UILinks::BlackScreen)
        .Field("DeadMessageText", &UILinks::DeadMessageText);
}

void PlayerDieManager::RagdolChanger::Describe(TypeInfo<RagdolChanger>& type)
{
    type.Field("LastHitDamageType", &RagdolChanger::LastHitDamageType)
        .Field("ChangedRagdoll", &RagdolChanger::ChangedRagdoll);
}

void PlayerDieManager::Describe(TypeInfo<PlayerDieManager>& type)
{
    type.Field("Links", &PlayerDieManager::Links)
        .Field("BlackScreenLevel", &PlayerDieManager::BlackScreenLevel)
        .Field("FadeSpeed", &PlayerDieManager::FadeSpeed)
        .Field("DeadMessage", &PlayerDieManager::DeadMessage)
        .Field("TextTypingDelay", &PlayerDieManager::TextTypingDelay)
        .Field("WaitingTime", &PlayerDieManager::WaitingTime)
        .Field("LostWeaponAfterDead", &PlayerDieManager::LostWeaponAfterDead)
        .Field("HospitalRessurectCost", &PlayerDieManager::HospitalRessurectCost)
        .Field("HospitalRessurectPoints", &PlayerDieManager::HospitalRessurectPoints)
        .Field("PoliceRessurectCost", &PlayerDieManager::PoliceRessurectCost)
        .Field("PoliceRessurectPoints", &PlayerDieManager::PoliceRessurectPoints)
        .Field("Ports", &PlayerDieManager::Ports)
        .Field("RagdolChangers", &PlayerDieManager::RagdolChangers)
        .Field("OnPlayerDieEvent", &PlayerDieManager::OnPlayerDieEvent)
        .Property("deadEventTriggered", &PlayerDieManager::deadEventTriggered);
}

Ref<Game::Player> PlayerDieManager::player() const
{
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->Player : Ref<Game::Player>{};
}

void PlayerDieManager::OnPlayerDie()
{
    // A death while the last one is still being told of waits for that to finish.
    if (deadEventTriggered) {
        // Before the revival a further call is the same death reported again and is dropped; after
        // it, the hero has died anew and the death is remembered.
        if (resurrected)
            deathPending = true;
        return;
    }
    const Ref<Game::Player> hero = player();
    deadEventTriggered = true;
    resurrected = false;
    // The kind of death is what killed the hero, not what hit it after.
    deathKind = DethType::None;
    // A death in a vehicle outranks the damage type. The flag is cleared below, so it must be set
    // anew before each such call.
    if (dieInCar)
        deathKind = DethType::CarAccident;
    else if (hero)
        switch (hero->LastDamageType) {
        case DamageType::Water:
            deathKind = DethType::Drowing;
            break;
        case DamageType::Explosion:
            deathKind = DethType::Explosion;
            break;
        case DamageType::Collision:
            deathKind = DethType::Falling;
            break;
        case DamageType::Bullet:
            deathKind = DethType::Shooting;
            break;
        default:
            break;
        }
    dieInCar = false;
    // Counted before the routine starts, because the routine takes its own number from here.
    ++deathCount;
    // Sets the opacity back to 0, from which the routine's darkening loop counts up, and removes
    // any text an earlier death left.
    ResetPanel();
    PlayerDiedEvent(Time::SinceSceneLoad());
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        interactions->SwitchInOutVehicleButtons(false, false, false);
    if (FactionsManager::HasInstance()) {
        FactionsManager& factions = *FactionsManager::Instance();
        factions.ChangePlayerRelations(Faction::Police, Relations::Neutral);
        factions.ChangeFriendlyFactionsRelation(Faction::Police, Relations::Neutral);
    }
    StartRoutine(DeathRoutine());
}

void PlayerDieManager::ResetPanel()
{
    if (Links.BlackScreen)
        Links.BlackScreen->color = Color{0, 0, 0, 0};
    if (Links.DeadMessageText)
        Links.DeadMessageText->text.clear();
}

Routine PlayerDieManager::DeathRoutine()
{
    // A new death may begin while this one still fades back in; from then on the screen is the new one's.
    const int death = deathCount;
    const DethType kind = deathKind;
    ShowDeadPanel(true);
    // Opacity grows by FadeSpeed a frame. With 0.1 and a level of 0.35 it takes four frames and
    // ends at 0.4; with a level of 0 the loop is skipped. FadeSpeed must be above 0 for the loop
    // to end.
    while (Links.BlackScreen && Links.BlackScreen->color.a < BlackScreenLevel) {
        Links.BlackScreen->color = Color{0, 0, 0, Links.BlackScreen->color.a + FadeSpeed};
        co_await EndOfFrame();
    }
    if (const Ref<Game::Player> hero = player()) {
        // The surroundings are cleared while the hero still lies where he died; RessurectPlayer
        // moves him away.
        EntityManager::Instance().ReturnToPoolAllEnemiesAroundPoint(hero->Position(), ClearAroundRadius);
        if (SectorManager::HasInstance())
            SectorManager::Instance()->PlayerDieEvent();
    }
    // Must come before the revival: it reads the last damage, the last hitter and the place of
    // death to fill in what RessurectPlayer then uses up.
    ChangeRessurectInfo();
    RessurectPlayer();
    resurrected = true;

    if (Links.DeadMessageText && !DeadMessage.empty()) {
        // Decoding to whole code points keeps the typing and erasing from cutting a multi-byte
        // letter in half.
        const std::u32string letters = DecodeUtf8(Translate(DeadMessage));
        std::u32string shown;
        for (const char32_t letter : letters) {
            shown.push_back(letter);
            Links.DeadMessageText->text = EncodeUtf8(shown);
            co_await RealSeconds(TextTypingDelay);
        }
        co_await RealSeconds(WaitingTime);
        // The text is taken away from its end at twice the speed at which it was typed.
        while (!shown.empty()) {
            shown.pop_back();
            Links.DeadMessageText->text = EncodeUtf8(shown);
            co_await RealSeconds(TextTypingDelay * 0.5f);
        }
    }
    const int cost = currentRessurectInfo.RessurectCost;
    // With a price of 500 the offer needs at least 250 in money; at 249, or without an adverts
    // manager, the price is charged at once. A price below 1 also skips the offer.
    if (cost < 1 || PlayerInfoManager::Money() < cost / 2 || !HelpfullAdsManager::Instance())
        PayRessurectCost(false);
    else
        // The offer takes this death's price with it: the answer may come after the next death has set its own.
        HelpfullAdsManager::Instance()->OfferAssistance(
            HelpfullAdsType::Ressurect,
            [self = Ref<PlayerDieManager>(this),
             price = std::exchange(currentRessurectInfo.RessurectCost, 0)](bool answer) mutable {
                // The price is the callback's own variable, so settling it here leaves the price
                // of a later death alone.
                if (self)
                    self->PayPrice(price, answer);
            });
    // Cleared before the fade back, so a death during the fade starts its own routine at once; the
    // changed deathCount then ends this loop.
    deadEventTriggered = false;
    while (Links.BlackScreen && Links.BlackScreen->color.a > 0 && deathCount == death) {
        // Fades back twice as fast as it darkened; the max stops the opacity at exactly 0, where
        // the loop ends.
        Links.BlackScreen->color = Color{0, 0, 0, std::max(0.0f, Links.BlackScreen->color.a - 2 * FadeSpeed)};
        co_await EndOfFrame();
    }
    // Only the routine of the latest death may close the panel and give the controls back, or it
    // would take them from a death still being shown.
    if (deathCount == death) {
        ShowDeadPanel(false);
        Controls::SetControlsSubPanel(ControlsType::Character, 0);
        // A death that came while the line was typed is handled now that the screen is the game's again.
        resurrected = false;
        // The remembered death counts only if the hero is still dead now. resurrected is already
        // false here, and OnPlayerDie starts a fresh routine while this one goes on to its events.
        if (std::exchange(deathPending, false))
            if (const Ref<Game::Player> hero = player(); hero && hero->Dead)
                OnPlayerDie();
    }
    // The announcement comes DeadEventDelay seconds later, even when a newer death has taken over
    // the screen, and tells of this death's own kind.
    co_await Seconds(DeadEventDelay);
    if (OnPlayerDieEvent)
        OnPlayerDieEvent->Raise();
    if (GameEventManager::HasInstance()) {
        IEvent& bus = GameEventManager::Instance()->Event;
        bus.PlayerDeadEvent(kind);
    }
}

void PlayerDieManager::ShowDeadPanel(bool on)
{
    const Ref<MenuPanelManager> menu = Links.MenuManager;
    if (!menu) {
        if (Links.DeadPanel)
            Links.DeadPanel->GetObject().SetActive(on);
        return;
    }
    if (!on) {
        // Goes back to the panel noted when the death began, or to the menu's first one if none
        // was noted. The note is then cleared for the next death.
        menu->OpenPanel(panelBeforeDeath ? panelBeforeDeath : menu->FirstOpen);
        panelBeforeDeath = {};
        return;
    }
    // A death that comes while the last one fades out finds the death panel open: the panel to go back to stays the
    // one that was open before either.
    if (const Ref<Animator> open = menu->GetCurrentPanel(); open != Links.DeadPanel)
        panelBeforeDeath = open;
    menu->OpenPanel(Links.DeadPanel);
}

void PlayerDieManager::ChangeRessurectInfo()
{
    const Ref<Game::Player> hero = player();
    // The hospital price is the default, set even without a hero; only the police case below
    // replaces it.
    currentRessurectInfo.RessurectCost = HospitalRessurectCost;
    if (!hero)
        return;
    const Vector3 at = hero->Position();
    // Drowning is tested before the killer, so a hero who last took water damage returns at a port
    // even if a policeman had hit him.
    if (hero->LastDamageType == DamageType::Water) {
        currentRessurectInfo.WeaponLost = LostWeaponAfterDead;
        currentRessurectInfo.RessurectTransform = Nearest(at, Ports);
        return;
    }
    const Ref<HitEntity> killer = hero->LastHitOwner;
    // The police point and price apply only while the last hitter still exists, is alive and
    // belongs to the police.
    if (killer && !killer->Dead && killer->Faction == Faction::Police) {
        currentRessurectInfo.WeaponLost = LostWeaponAfterDead;
        currentRessurectInfo.RessurectTransform = NearestPoliceRessurectPoint(at);
        currentRessurectInfo.RessurectCost = PoliceRessurectCost;
        return;
    }
    currentRessurectInfo.RessurectTransform = NearestHospitalRessurectPoint(at);
}

void PlayerDieManager::RessurectPlayer()
{
    const Ref<Game::Player> hero = player();
    if (!hero)
        return;
    hero->Resurrect(true);
    // The flag is read and cleared in one step, so a loss set for this death cannot carry over to
    // a later hospital return, which does not set it.
    if (std::exchange(currentRessurectInfo.WeaponLost, false))
        hero->LostCurrentWeapon();
    Ref<Object> point = currentRessurectInfo.RessurectTransform;
    if (!point) {
        Log::Error("Variable RessurectTransform is not assigned.");
        point = NearestHospitalRessurectPoint(hero->Position());
    }
    if (point) {
        // The guard learns the new position before the body is moved, so the jump is not taken for
        // a passage through walls.
        if (const Ref<DontGoThroughThings> guard = hero->GetComponent<DontGoThroughThings>())
            guard->SetPrevPostion(point->Position());
        hero->GetObject().SetPose(point->Position(), point->Rotation());
    }
    currentRessurectInfo.RessurectTransform = {};
    PlayerResurrectEvent(Time::SinceSceneLoad());
}

void PlayerDieManager::PayRessurectCost(bool answer)
{
    PayPrice(currentRessurectInfo.RessurectCost, answer);
}

// With 1200 in money and a price of 500, a refusal leaves 700 and puts -500 in the feed; an
// accepted offer takes nothing. Either way the price ends at 0, so settling it again costs
// nothing.
void PlayerDieManager::PayPrice(int& cost, bool answer)
{
    if (!answer && cost != 0) {
        PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - cost);
        if (const Ref<InGameLogManager> feed = InGameLogManager::Instance())
            feed->RegisterNewMessage(MessageType::NegativeMoney, fmt::format("{}", -cost));
    }
    if (answer || cost != 0)
        cost = 0;
}

Ref<Object> PlayerDieManager::GetSpecificRagdoll(DamageType lastDamageType) const
{
    // The first entry for the damage type wins, so order matters if a type is listed twice.
    for (const RagdolChanger& changer : RagdolChangers)
        if (changer.LastHitDamageType == lastDamageType)
            return changer.ChangedRagdoll;
    return {};
}

Ref<Object> PlayerDieManager::NearestHospitalRessurectPoint(Vector3 nearestPosition) const
{
    return Nearest(nearestPosition, HospitalRessurectPoints);
}

Ref<Object> PlayerDieManager::NearestPoliceRessurectPoint(Vector3 nearestPosition) const
{
    return Nearest(nearestPosition, PoliceRessurectPoints);
}

} // namespace Game
