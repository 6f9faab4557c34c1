// The stand-in heroes of the development city's sample cameras, and the menus that put them in front of the camera:
// one walks by the stick relative to the view, one is sent about by clicks and taps on the ground and fights what it
// is sent to, a marker shows where it goes, and a pair of buttons hands the camera from one hero to another, raises
// and clears a passer-by for the camera to follow, or steers the view by the mouse through the scripted input scheme.
#pragma once

#include "camera/input/input_manager.h"
#include "camera/rig/camera_manager.h"

namespace Platform {
class Animator;
class NavMeshAgent;
} // namespace Platform

namespace Game {

class HitEntity;

/// Marks a point on the ground as a projector pointed down at it would: the disc it throws is as wide as the
/// projector's field of view at `Height`, and that field pulses from `FovMax` down to `FovMin` every `AnimTimeout`
/// seconds.
class RTSProjector : public Component {
public:
    static void Describe(TypeInfo<RTSProjector>& type);

    /// Shows the mark on `point` and starts its pulse over.
    void Project(Vector3 point);
    void Hide();
    float Fov() const { return fov; }
    /// The width of the disc thrown on the ground at a field of view in degrees.
    static float DiscWidth(float fovDegrees, float height);

    float FovMax = 70; ///< degrees
    float FovMin = 35;
    float AnimTimeout = 0.8f; ///< seconds
    float Height = 2;         ///< metres above the ground
    Ref<Object> Disc;         ///< the picture on the ground, scaled to the throw

private:
    void OnFrame() override;

    float fov = 70;
    float time = 0;
};

/// The plainest hero for the sample cameras. While the camera follows it, it walks by the move input relative to the
/// view (walking halves the speed, sprinting makes it half as fast again), turns the on-foot camera to "Aim" or
/// "Sprint" while those are held, and in the strategy and role-play schemes walks to the point picked on the ground.
class DummyPlayer : public Component {
public:
    static void Describe(TypeInfo<DummyPlayer>& type);

    /// The speed for the held buttons.
    float SpeedFor(bool walk, bool sprint) const;
    /// The configuration of the on-foot camera for the held buttons.
    static std::string ConfigurationFor(bool aim, bool sprint);
    bool Followed() const;

    float Speed = 2.4f; ///< metres a second
    float TurnSpeed = 10;
    Ref<NavMeshAgent> Agent;
    Ref<Platform::Animator> Animator;

private:
    void OnCreate() override;
    void OnFrame() override;

    std::string configuration = "Default";
};

/// The point-and-click hero of the strategy and role-play schemes. A pick on the ground within `EnemyPickRadius` of
/// an enemy sends it after the enemy, otherwise to the spot; the role-play stick sends it `StickReach` metres ahead
/// along the view. Picks nearer than `TargetChangeTolerance` to the last are ignored. Within `AttackDistance` of its
/// enemy it stops and strikes every `AttackTimeout` seconds. Its projector marks where it goes; the reset input brings
/// it back to life and the camera to its start mode.
class AIController : public Component {
public:
    static void Describe(TypeInfo<AIController>& type);

    /// Sends it to a point picked on the ground, or after the enemy found there. False when the pick is ignored.
    bool Pick(Vector3 point);
    /// The enemy nearest `point` within `EnemyPickRadius`, never one tagged "Player".
    Ref<HitEntity> EnemyNear(Vector3 point) const;
    void Resurrect();

    Vector3 Goal() const { return goal; }
    Ref<HitEntity> Enemy() const { return enemy; }
    int Strikes() const { return strikes; }

    float TargetChangeTolerance = 1;
    float AttackDistance = 5;
    float AttackTimeout = 1;
    float AttackDamage = 25;
    float EnemyPickRadius = 2;
    float StickReach = 10;
    Ref<NavMeshAgent> Agent;
    Ref<Platform::Animator> Animator;
    Ref<RTSProjector> Projector;
    Ref<HitEntity> Body; ///< its own health

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Fight(float now);

    Vector3 goal{0};
    bool hasGoal = false;
    Ref<HitEntity> enemy;
    float lastStrike = -1000;
    int strikes = 0;
};

/// The buttons of the sample cameras' hero: each input scheme on a button of its own, and the cursor lock.
class DummyDemo : public Component {
public:
    static void Describe(TypeInfo<DummyDemo>& type);

    void SwitchInputPreset(InputPreset preset);
    void SwitchCursorLock();
};

/// Hands the camera from one hero to the next in `Players`, in turn; their own controls answer only while followed.
class MultiplayerDemo : public Component {
public:
    static void Describe(TypeInfo<MultiplayerDemo>& type);

    void SwitchPlayer();
    /// Gives the camera back to the first.
    void ResetPlayer();
    int Current() const { return current; }

    std::vector<Ref<Object>> Players;

private:
    void Follow(int index);

    int current = 0;
};

/// Raises `Template` beside the camera's target and makes the camera follow it in `Mode`; a second press clears it
/// and gives the camera back its earlier target and mode.
class SpawnDespawn : public Component {
public:
    static void Describe(TypeInfo<SpawnDespawn>& type);

    void Toggle();
    void Spawn();
    void Despawn();
    Ref<Object> Spawned() const { return spawned; }

    Ref<Object> Template;
    Modes::Type Mode = Modes::Type::Orbit;
    Vector3 Offset{2, 0, 3};

private:
    void OnDestroy() override;

    Ref<Object> spawned;
    Ref<Object> earlierTarget;
};

/// Feeds the scripted input scheme from the mouse: a drag with the right button turns the view, the wheel zooms, the
/// middle button pans, a click with the left one picks a ground point. It switches the scheme on when enabled, and back
/// to the game's when disabled.
class TestCustomInput : public Component {
public:
    static void Describe(TypeInfo<TestCustomInput>& type);

    float RotateScale = 0.1f; ///< input units a pixel
    float PanScale = 0.02f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
};

} // namespace Game
