// The body of a mission boss: how it walks and turns, how its animator plays, and how it attacks. An attack puts the
// weapon's clip into the animator's action slot; the clip's "Action" event then fires the weapon.
#pragma once

#include "character/health/damage_type.h"
#include "core/game.h"
#include "platform/math/curve.h"

namespace Platform {
class Animator;
class AnimationClip;
class AudioClip;
class AudioSource;
class NavMeshAgent;

} // namespace Platform

namespace Game {

class BossManager;
class ShotWeapon;

/// Drives the animator's "Velocity", "DoAction" and "Die", and swaps each attack's clip into the "Action" state.
class BossAnimationController : public Component {
public:
    static constexpr std::string_view ActionAnimationClipName = "DummyAction";
    static constexpr std::string_view ActionStateName = "Action";
    static constexpr std::string_view LocomotionStateName = "Locomotion";

    static void Describe(TypeInfo<BossAnimationController>& type);

    bool AnimatorIsPlaying() const;
    bool AnimatorIsPlaying(std::string_view stateName) const;
    bool ActionIsPlaying() const { return AnimatorIsPlaying(ActionStateName); }
    bool CanPlayAction() const;
    /// `actionDelegate` runs once, at the clip's action point.
    void PlayAction(Ref<AnimationClip> clip, std::function<void()> actionDelegate);
    void SetDie(bool value) { m_Die = value; }
    bool IsDead() const { return m_Die; }

    // Called by the clips.
    void StartAction();
    void Action();
    void EndAction();

    Ref<Animator> m_MainAnimator;
    float m_Speed = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    std::function<void()> ActionDelegate;
    bool m_Action = false;
    bool m_Die = false;
};

/// Walks the boss over the navigation mesh and turns it, except while an action plays or once it is dead.
class BossMovment : public Component {
public:
    static void Describe(TypeInfo<BossMovment>& type);

    float remainingDistance() const;
    float stoppingDistance() const;
    bool pathPending() const;
    void SetDestination(Vector3 position);
    void Stoping(bool stopMove);
    /// Turns by at most `speed` radians toward `target`, upright.
    void RotateToTarget(Vector3 target, float speed, bool actionControl);
    void Rotate(float x, float y, float z, bool actionControl);
    void SetActiveAgent(bool value);

    Ref<BossAnimationController> m_BossAnimationController;
    Ref<NavMeshAgent> m_NavMeshAgent;
    float m_SpeedModifier = 1;

private:
    void OnFrame() override;
    bool MayTurn(bool actionControl) const;
};

/// One of a boss's attacks: its clip, its sound, and what it fires.
class BossWeapon : public Component {
public:
    static void Describe(TypeInfo<BossWeapon>& type);

    virtual void Shot(float damageMul, Ref<BossManager> bossManager) = 0;
    virtual bool IsReady() const = 0;

    Ref<AnimationClip> weaponAnimationClip; ///< without one the weapon never fires
    Ref<AudioClip> weaponShotClip;          ///< without one the weapon never fires
};

/// Fires a copy of its shot from its muzzle, then reloads.
class Smash : public BossWeapon {
public:
    static void Describe(TypeInfo<Smash>& type);

    void Shot(float damageMul, Ref<BossManager> bossManager) override;
    bool IsReady() const override;

    float reloadTime = 1; ///< seconds
    Ref<Object> m_ShotPosition;
    Ref<ShotWeapon> m_ShotPrefab;

private:
    float lastShotTime = -1;
};

/// Starts the boss's attacks and fires them when their clips say so.
class BossShooting : public Component {
public:
    static void Describe(TypeInfo<BossShooting>& type);

    /// Asked every frame by an attacking state; it starts only when no action runs and the weapon is ready.
    void Atack(int weaponIndex);
    void ActionHandler();

    Ref<BossAnimationController> m_AnimationController;
    Ref<BossManager> manager;
    std::vector<Ref<BossWeapon>> weapons;
    Ref<AudioSource> m_ShootingAudio;

private:
    int m_WeaponIndex = 0; ///< of the action under way
};

/// What a boss's weapon fires. It hurts the player alone.
class ShotWeapon : public Component {
public:
    static void Describe(TypeInfo<ShotWeapon>& type);

    virtual void Init(float damageMul, Ref<BossManager> manager) = 0;

    float m_MaxLifeTime = 15; ///< seconds before it goes, whatever happens
    DamageType dmgType = DamageType::Explosion;

protected:
    void OnStart() override;
    /// Hurts the player when it stands within `radius` of this shot.
    void HurtPlayerWithin(float radius, float damage) const;
};

/// Flies to where the player stood at launch, along a path bent by three curves, and explodes there or on meeting
/// the player.
class RocketShot : public ShotWeapon {
public:
    static constexpr float arrivalDistance = 0.5f; ///< units

    static void Describe(TypeInfo<RocketShot>& type);

    void Init(float damageMul, Ref<BossManager> manager) override;
    bool IsActive() const { return active; }

    float m_Damage = 300;
    float m_FlySpeed = 15; ///< units a second
    float m_ExplosionRadius = 5;
    float m_DetectionRadius = 1;
    Ref<Object> m_Explotion;
    Ref<Object> m_Model;
    Curve m_Xoffset, m_Yoffset, m_Zoffset; ///< over the flight, 0 to 1

private:
    void OnStep() override;
    void Cast();
    void Explode();

    bool active = false;
    Vector3 startPosition, endPosition, currentPosition;
    float distance = 0;
};

/// Hurts the player near it as it lands.
class SmashShot : public ShotWeapon {
public:
    static void Describe(TypeInfo<SmashShot>& type);
    void Init(float damageMul, Ref<BossManager> manager) override;

    float m_Damage = 100;
    float m_ExplosionRadius = 5;
};

/// Fires a volley of other shots from the boss's eyes, half a second apart.
class LaserRingShot : public ShotWeapon {
public:
    static constexpr float interval = 0.5f; ///< seconds

    static void Describe(TypeInfo<LaserRingShot>& type);
    void Init(float damageMul, Ref<BossManager> manager) override;
    void Cast(float damageMul, Ref<BossManager> manager) { Init(damageMul, manager); }

    int countShot = 5;
    Ref<ShotWeapon> m_ShotPrefab;

private:
    Routine Volley(float damageMul, Ref<BossManager> manager);
};

} // namespace Game
