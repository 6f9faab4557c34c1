// The little cast of the developers' city that puts the sample cameras to work: zombies and cave worms that chase the
// hero over the navigation mesh and bite, the spawner that raises them, a count of the fallen and a bar of the hero's
// health, and the help panel.
#pragma once

#include "camera/input/input_filter.h"
#include "character/health/hit_entity.h"

namespace Platform {
class Animator;
class NavMeshAgent;
class Text;
class Widget;
} // namespace Platform

namespace Game {

/// An enemy that chases the player over the navigation mesh, heading where its agent leads through a smoothing filter.
/// Within `AttackDistance` it stops, turns to the player and hits every `AttackTimeout` seconds. A hit makes it
/// aggressive: it runs from then on. A dead one stops, drops its collider and agent, and lies as a corpse; while more
/// than `MaxCorpses` lie about, each is cleared `CorpseTime` seconds after its death.
class EnemyAI : public HitEntity {
public:
    static void Describe(TypeInfo<EnemyAI>& type);

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
               float defenceReduction) override;
    void OnDie() override;

    /// The corpses lying in the scenes now.
    static int CorpseCount();
    /// The player it goes for: the first the player manager knows, alive.
    static Ref<HitEntity> Prey();

    float AttackDistance = 2;
    float AttackTimeout = 1;
    float AttackDamage = 10;
    float WalkSpeed = 1.1f; ///< metres a second
    float RunSpeed = 3.2f;
    float TurnSpeed = 6; ///< how quickly it faces the player while hitting, a fraction a second
    bool Aggressive = false;
    Ref<NavMeshAgent> Agent;
    static constexpr float CorpseTime = 5;
    static constexpr int MaxCorpses = 10;

protected:
    enum class Gait { Stand, Walk, Run, Attack, Dead };

    /// Shows the gait; variants animate it their own way.
    virtual void Animate(Gait /*gait*/, float /*seconds*/) {}
    Gait CurrentGait() const { return gait; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Chase(HitEntity& prey, float seconds);
    void Attack(HitEntity& prey, float seconds);
    void FaceTowards(Vector3 direction, float seconds);

    InputFilter heading{10, 1};
    Gait gait = Gait::Stand;
    float lastAttack = -1000;
    float diedAt = 0;
};

/// A zombie: its animator's "Speed" eases to its gait's speed at 5 a second, half of them limp ("Injured"), and "Die"
/// lays it down. Each one that falls is counted on the zombie count.
class Zombie : public EnemyAI {
public:
    static void Describe(TypeInfo<Zombie>& type);

    void OnDie() override;

    Ref<Platform::Animator> Animator;
    float EaseRate = 5; ///< how fast "Speed" moves towards its target, a second
    bool Injured = false;

protected:
    void OnStart() override;
    void Animate(Gait gait, float seconds) override;

private:
    float speed = 0;
};

/// A cave worm: a chain of body rings that crawls with a travelling wave, raises its head to strike, and curls up
/// flat when it dies; the wave's speed eases towards its gait's at 5 a second. Counted like a zombie.
class CaveWorm : public EnemyAI {
public:
    static void Describe(TypeInfo<CaveWorm>& type);

    void OnDie() override;

    std::vector<Ref<Object>> Segments; ///< head first
    float EaseRate = 5;
    float Wavelength = 1.6f; ///< metres
    float Amplitude = 0.18f; ///< metres, side to side

protected:
    void Animate(Gait gait, float seconds) override;

private:
    float speed = 0;
    float phase = 0;
    float rear = 0;            ///< how high the head is raised, 0 to 1
    std::vector<Vector3> rest; ///< the rings' authored places
};

/// Raises zombies and worms from its templates at its place, one every `Interval` seconds while fewer than `MaxAlive`
/// of its own stand, each a little way off at random.
class ZombieSpawner : public Component {
public:
    static void Describe(TypeInfo<ZombieSpawner>& type);

    /// Raises one now, whatever the count; the templates take turns.
    void Spawn();
    void SetRunning(bool running) { Running = running; }
    int Alive() const;

    std::vector<Ref<Object>> Templates;
    float Interval = 4;
    int MaxAlive = 6;
    float Scatter = 4; ///< metres around the spawner
    bool Running = true;

private:
    void OnFrame() override;

    std::vector<Ref<EnemyAI>> raised;
    float waited = 0;
    std::size_t next = 0;
};

/// The count of fallen zombies and worms, on a label.
class ZombieHUD : public Component {
public:
    static void Describe(TypeInfo<ZombieHUD>& type);

    static void CountKill();
    static int Kills() { return kills; }

    Ref<Text> Label;

private:
    void OnCreate() override { kills = 0; }
    void OnFrame() override;

    static inline int kills = 0;
    int shown = -1;
};

/// A vertical bar of a health of 0 to 100: the fill's height follows it. Without an entity of its own it shows the
/// player's.
class HealthBar : public Component {
public:
    static void Describe(TypeInfo<HealthBar>& type);

    float Health() const { return health; }

    Ref<HitEntity> Entity;
    Ref<Widget> Fill;

private:
    void OnFrame() override;

    float health = 100;
};

/// The help panel of the sample cameras: R brings a fallen hero back (it holds the "Reset" button, which the hero and
/// the cameras answer), and a switch shows the camera's live tuning window.
class HelpScreen : public Component {
public:
    static void Describe(TypeInfo<HelpScreen>& type);

    void ToggleTuning();

    Ref<Object> TuningWindow;

private:
    void OnFrame() override;
    void OnDisable() override;
    static void ResurrectFallenPlayer();

    bool resetHeld = false;
};

} // namespace Game
