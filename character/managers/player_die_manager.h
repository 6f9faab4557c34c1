#pragma once

#include "character/health/damage_type.h"
#include "core/instance.h"
#include "quests/bus/event.h"

namespace Platform {
class Animator;
class Image;
class Text;
} // namespace Platform

namespace Game {

class GameEvent;
class MenuPanelManager;
class Player;

/// What happens between the player's death and the return to play: the death panel, the price, the place of return.
class PlayerDieManager : public Component, public LazyInstance<PlayerDieManager> {
public:
    struct UILinks {
        static void Describe(TypeInfo<UILinks>& type);

        Ref<Game::MenuPanelManager> MenuManager;
        Ref<Animator> DeadPanel;
        Ref<Image> BlackScreen;
        Ref<Text> DeadMessageText;
    };

    struct RagdolChanger {
        static void Describe(TypeInfo<RagdolChanger>& type);

        DamageType LastHitDamageType = DamageType::Instant;
        Ref<Object> ChangedRagdoll;
    };

    struct RessurectInfo {
        Ref<Object> RessurectTransform;
        int RessurectCost = 0;
        bool WeaponLost = false;
    };

    using PlayerDied = Event<float /*timeOfDeath*/>;
    using PlayerResurrect = Event<float /*resurrectionTime*/>;

    static constexpr float DeadEventDelay = 2;
    static constexpr float ClearAroundRadius = 160;

    static void Describe(TypeInfo<PlayerDieManager>& type);

    Ref<Game::Player> player() const;
    /// Ignored while a death is being handled.
    void OnPlayerDie();
    /// The ragdoll template for a death by that damage; none when there is none.
    Ref<Object> GetSpecificRagdoll(DamageType lastDamageType) const;
    Ref<Object> NearestHospitalRessurectPoint(Vector3 nearestPosition) const;
    Ref<Object> NearestPoliceRessurectPoint(Vector3 nearestPosition) const;
    void ChangeRessurectInfo();
    void RessurectPlayer();
    void PayRessurectCost(bool answer);
    void ResetPanel();

    UILinks Links;
    float BlackScreenLevel = 0;
    float FadeSpeed = 0.1f; ///< opacity a frame
    std::string DeadMessage;
    float TextTypingDelay = 0.2f;
    float WaitingTime = 1;
    bool LostWeaponAfterDead = true;
    int HospitalRessurectCost = 500;
    std::vector<Ref<Object>> HospitalRessurectPoints;
    int PoliceRessurectCost = 1000;
    std::vector<Ref<Object>> PoliceRessurectPoints;
    std::vector<Ref<Object>> Ports;
    bool dieInCar = false;
    std::vector<RagdolChanger> RagdolChangers;
    PlayerDied PlayerDiedEvent;
    PlayerResurrect PlayerResurrectEvent;
    Ref<GameEvent> OnPlayerDieEvent;

private:
    void OnCreate() override { ReplaceInstance(); }

    Routine DeathRoutine();
    /// Puts the death panel in place of the panel open on the HUD, or that panel back.
    void ShowDeadPanel(bool on);
    /// Pays, or forgives after an advert, one death's price, and clears it.
    void PayPrice(int& cost, bool answer);

    bool deadEventTriggered = false;
    RessurectInfo currentRessurectInfo;
    bool resurrected = false;  ///< the hero is up while the death is still being told of
    bool deathPending = false; ///< a death in that time, handled after
    int deathCount = 0;        ///< deaths begun, so that an earlier one's routine knows it is no longer the last
    DethType deathKind = DethType::None;
    Ref<Animator> panelBeforeDeath;
};

} // namespace Game
