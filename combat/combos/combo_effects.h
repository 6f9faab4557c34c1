#pragma once

#include "character/health/defence.h"
#include "combat/combos/combo_manager.h"

namespace Game {

class AnimationController;
class Human;
class Player;
class Weapon;

/// A buff started by a kill combo: it may take its stacks from the combo count, and a finisher stops the other effects
/// of its controller and blocks combos while it runs.
class BaseComboEffect : public BaseBuff {
public:
    static void Describe(TypeInfo<BaseComboEffect>& type);

    virtual void StartEffect(const ComboManager::ComboInfo& comboInfo);
    virtual void StopEffect(const ComboManager::ComboInfo& comboInfo);
    using BaseBuff::StartEffect;
    using BaseBuff::StopEffect;

    bool MultAsStackCount = false; ///< the stacks follow the combo count
    bool IsFinisher = false;

protected:
    void AddStackEffect() override {}
    void ClearStacksEffects() override {}
};

/// More damage for the linked weapon of the controller on the same object, in percent of its own per stack.
class DamageBurstCombo : public BaseComboEffect {
public:
    static void Describe(TypeInfo<DamageBurstCombo>& type);

    float DamagePercentPerStack = 10;

protected:
    void OnCreate() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    void SetDamage(float damage);

    Ref<Weapon> linkedWeapon;
    float originalDamage = 0;
};

/// More defence for the player, `DefencePerStack` a stack.
class DefenceBurstCombo : public BaseComboEffect {
public:
    static void Describe(TypeInfo<DefenceBurstCombo>& type);

    Defence DefencePerStack;

protected:
    void OnCreate() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    Defence originalDefence;
    Ref<Player> player;
};

/// Only its visual effect: the look of a fury, often a finisher.
class EnrageCombo : public BaseComboEffect {
public:
    static void Describe(TypeInfo<EnrageCombo>& type);
};

/// Extra experience for a kill in a combo: a share of the victim's own that grows with the count.
class ExperienceBurstCombo : public BaseComboEffect {
public:
    static void Describe(TypeInfo<ExperienceBurstCombo>& type);

    void StartEffect(const ComboManager::ComboInfo& comboInfo) override;
    void StopEffect() override {}
    /// The experience a kill at this count adds.
    int Bonus(const ComboManager::ComboInfo& comboInfo) const;

    float PerKillExpMult = 0.05f;
    float MaxAdditionalExpMult = 1;

protected:
    void OnCreate() override;

private:
    Ref<Player> player;
};

/// Heals the player for a kill in a combo: a share of the health maximum that grows with the count.
class HPRegenCombo : public BaseComboEffect {
public:
    static void Describe(TypeInfo<HPRegenCombo>& type);

    void StartEffect(const ComboManager::ComboInfo& comboInfo) override;
    void StopEffect() override {}

    float PerKillHPRegen = 0.05f;
    float MaxAdditionalHPRegen = 0.5f;

protected:
    void OnCreate() override;

private:
    Ref<Player> player;
};

/// Keeps the player from being knocked over by collisions or blasts while it runs.
class ImuneToFallCombo : public BaseComboEffect {
public:
    static void Describe(TypeInfo<ImuneToFallCombo>& type);

    bool CollisionInvul = false;
    bool ExplosionInvul = false;

protected:
    void OnCreate() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    Ref<Player> player;
    bool originalCollisionInvul = false;
    bool originalExplosionInvul = false;
    // The immunities are counted requests: one of each is held at most, and a stop gives back only what is held.
    bool holdsCollision = false;
    bool holdsExplosion = false;
};

/// Faster running, flight and climbing, in percent per stack.
class SpeedBurstCombo : public BaseComboEffect {
public:
    static void Describe(TypeInfo<SpeedBurstCombo>& type);

    float SpeedPercentPerStack = 10;

protected:
    void OnCreate() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    Ref<AnimationController> animationController;
    Vector2 originalSpeedMults;
    float originalAirSpeed = 0;
    float originalClimbeSpeed = 0;
};

} // namespace Game
