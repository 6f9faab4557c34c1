// The power-ups' timers and the form changer's switch. The HUD's strip is in powerups/.
#include "character/animation/animation_controller.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "core/profile/base_profile.h"
#include "core/timing/time_manager.h"
#include "items/catalogue/item_kinds.h"
#include "items/equipping/stuff_manager.h"
#include "items/shop/shop_manager.h"
#include "platform/physics/physics.h"

namespace Game {

void GameItemPowerUp::Describe(TypeInfo<GameItemPowerUp>& type)
{
    type.Field("Duration", &GameItemPowerUp::Duration)
        .Field("Cooldawn", &GameItemPowerUp::Cooldawn)
        .Property("RemainingDuration", &GameItemPowerUp::RemainingDuration)
        .Property("RemainingCooldawn", &GameItemPowerUp::RemainingCooldawn)
        .Property("isActive", &GameItemPowerUp::isActive)
        .Property("Paused", &GameItemPowerUp::Paused);
}

void GameItemPowerUp::OnCreate()
{
    // The countdown stands still while the shop is open. A power-up created before there is a shop
    // instance is not subscribed.
    if (const Ref<ShopManager> shop = ShopManager::Instance()) {
        shop->ShopOpeningEvent.Add(this, &GameItemPowerUp::Pause);
        shop->ShopCloseningEvent.Add(this, &GameItemPowerUp::Continue);
    }
}

std::string GameItemPowerUp::DurationKey() const
{
    // ID 7 gives "duration7", and CdStartKey gives "cdStart7". The saved timers are found again
    // only while the item keeps its ID.
    return fmt::format("{}{}", durationStorePrefix, ID);
}

std::string GameItemPowerUp::CdStartKey() const
{
    return fmt::format("{}{}", cdStartStorePrefix, ID);
}

void GameItemPowerUp::StoreTimers() const
{
    BaseProfile::StoreValue(cdStartTime, CdStartKey());
    BaseProfile::StoreValue(RemainingDuration, DurationKey());
}

bool GameItemPowerUp::CanBeEquiped() const
{
    return RemainingDuration > 0 || !TimeManager::OnCoolDown(cdStartTime, Cooldawn);
}

void GameItemPowerUp::UpdateItem()
{
    if (!ShopManager::BoughtAlredy(*this))
        return;
    // Timers cleared from the saves read as 0: a power-up long off cooldown, with no time left until it refills.
    cdStartTime = BaseProfile::ResolveValue<int64_t>(CdStartKey(), 0);
    RemainingDuration = BaseProfile::ResolveValue<int>(DurationKey(), 0);
    RemainingCooldawn = TimeManager::RemainingCooldawn(cdStartTime, Cooldawn);
    // While active, the power-up still carries the start of its previous cooldown, which is
    // usually over. Without the isActive test each update would then fill the time up again.
    if (!isActive && !TimeManager::OnCoolDown(cdStartTime, Cooldawn))
        ResetDuration();
}

void GameItemPowerUp::ResetDuration()
{
    // With a Duration of 60 and two units owned this gives 120 seconds.
    RemainingDuration = Duration * ShopManager::GetBIValue(ID, ShopVariables.gemPrice);
    BaseProfile::StoreValue(RemainingDuration, DurationKey());
}

void GameItemPowerUp::OnBuy()
{
    // Sets the start one whole cooldown into the past: with 600 seconds, the cooldown began 600
    // seconds ago and has already run out.
    cdStartTime = DateTime::Now().ToFileTime() - Cooldawn * TimeSpan::ticksPerSecond;
    ResetDuration();
    StoreTimers();
}

void GameItemPowerUp::Activate()
{
    // Keeps the power-up from being listed twice in ActivePowerUps.
    if (isActive)
        return;
    isActive = true;
    StuffManager::ActivePowerUps.push_back(this);
}

void GameItemPowerUp::Deactivate()
{
    if (!isActive)
        return;
    // The cooldown starts when the effect ends, not when it begins. Time left over from an early
    // end is stored as well, and CanBeEquiped accepts it even during the cooldown.
    cdStartTime = DateTime::Now().ToFileTime();
    StoreTimers();
    isActive = false;
    std::erase_if(StuffManager::ActivePowerUps,
                  [this](const Ref<GameItemPowerUp>& active) { return active.Get() == this; });
}

void GameItemPowerUp::OnStep()
{
    if (!isActive || Paused)
        return;
    remainingUpdateCD -= Time::Delta();
    if (remainingUpdateCD > 0)
        return;
    remainingUpdateCD = updateCD;
    RemainingDuration -= updateCD;
    BaseProfile::StoreValue(RemainingDuration, DurationKey());
    // Tests for zero or less because the time falls in threes: 60 reaches 0 after 20 steps, but 61
    // ends at -2 after 21. The call is virtual, so a form changer also gives the hero his own form
    // back.
    if (RemainingDuration <= 0)
        Deactivate();
}

void GameItemPlayerChanger::Describe(TypeInfo<GameItemPlayerChanger>& type)
{
    type.Field("NewPlayerPrefab", &GameItemPlayerChanger::NewPlayerPrefab)
        .Field("ModelSizeVector", &GameItemPlayerChanger::ModelSizeVector);
}

bool GameItemPlayerChanger::CanBeEquiped() const
{
    if (RemainingDuration <= 0 && TimeManager::OnCoolDown(cdStartTime, Cooldawn))
        return false;
    // A form already in use needs no check for room or for a living hero.
    if (isActive)
        return true;
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<Player> player = players ? players->Player : Ref<Player>();
    if (!player)
        return false;
    const Object& body = player->GetObject();
    const Vector3 at = body.Position() + Vector3(0, 0.05f, 0);
    const Ref<AnimationController> defaultController = players->DefaulAnimationController();
    const LayerMask obstacles = defaultController ? defaultController->ObstaclesLayerMask : LayerMask{};
    const Vector3 right = body.Right(), up = body.Up(), forward = body.Forward();
    if (Physics::Raycast({at - right, right}, ModelSizeVector.x, {obstacles}) ||
        Physics::Raycast({at, up}, ModelSizeVector.y, {obstacles}) ||
        Physics::Raycast({at - forward, forward}, ModelSizeVector.z, {obstacles}))
        return false;
    return !player->IsDead();
}

bool GameItemPlayerChanger::SameParametrWithOther(const std::vector<std::any>& parametrs) const
{
    if (parametrs.empty())
        return false;
    // The pointer form of any_cast gives null for a value of another type, where the reference
    // form would throw.
    const auto* form = std::any_cast<Ref<Object>>(&parametrs.front());
    return form && *form == NewPlayerPrefab;
}

void GameItemPlayerChanger::Activate()
{
    GameItemPowerUp::Activate();
    // Collected first, because Deactivate erases from ActivePowerUps and would invalidate the loop
    // above.
    std::vector<Ref<GameItemPlayerChanger>> others;
    for (const Ref<GameItemPowerUp>& active : StuffManager::ActivePowerUps) {
        auto* changer = dynamic_cast<GameItemPlayerChanger*>(active.Get());
        if (changer && changer != this)
            others.push_back(changer);
    }
    // The others must end before the switch below: each one's Deactivate calls ResetPlayer, which
    // would otherwise undo the new form.
    for (const Ref<GameItemPlayerChanger>& other : others)
        other->Deactivate();
    if (const Ref<PlayerManager> players = PlayerManager::Instance())
        players->SwitchPlayer(NewPlayerPrefab);
}

void GameItemPlayerChanger::Deactivate()
{
    // The base method has this test too, but returns nothing to tell whether it acted. Without the
    // test here, ResetPlayer would run even for a changer that was not active.
    if (!isActive)
        return;
    GameItemPowerUp::Deactivate();
    if (const Ref<PlayerManager> players = PlayerManager::Instance())
        players->ResetPlayer();
}

} // namespace Game
