#pragma once

#include "core/game.h"
#include "core/timing/slow_update_proc.h"
#include "platform/physics/contact.h"
#include "platform/physics/queries.h"

namespace Platform {
class ParticleSystem;
}

namespace Game {

class HitEntity;
class Player;
class UnderwaterEffect;

struct SurfaceStatePack {
    void SetTypePack(bool aboveGround, bool aboveWater, bool inWater)
    {
        AboveGround = aboveGround;
        AboveWater = aboveWater;
        InWater = inWater;
    }

    bool AboveGround = false;
    bool AboveWater = false;
    bool InWater = false;
};

/// Counts the water volumes a character or vehicle is in and remembers the surface's height. A water trigger's own
/// height is its surface.
class WaterSensor : public Component, public TriggerListener {
public:
    static constexpr float defaultSurfaceHeight = -1000;

    static void Describe(TypeInfo<WaterSensor>& type);

    virtual void Init() { CheckSurface(); }
    /// Forgets the water.
    virtual void Reset();
    void CheckWaterTriggers() {}

    bool InWater() const { return currSurfaceStatePack.InWater; }
    bool AboveWater() const { return currSurfaceStatePack.AboveWater; }
    float CurrWaterSurfaceHeight() const { return waterHeight; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool DebugLog = false;
    Ref<Collider> sensorCollider;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { gameIsStarted = true; }
    void OnStep() override { CheckSurface(); }
    virtual void CheckSurface();

    static inline int WaterLayerNumber = -1;

    float waterHeight = defaultSurfaceHeight;
    SurfaceStatePack currSurfaceStatePack;
    int waterTriggersCount = 0;
    Ref<Collider> lastEnteredTrigger;
    bool gameIsStarted = false;
};

/// A water sensor with a downward ray that finds ground and water below.
class SurfaceSensor : public WaterSensor {
public:
    static void Describe(TypeInfo<SurfaceSensor>& type);

    float CurrGroundSurfaceHeight() const { return groundHeight; }
    const SurfaceStatePack& CurrSurfaceStatePack() const { return currSurfaceStatePack; }
    bool AboveGround() const { return currSurfaceStatePack.AboveGround; }
    void SetAboveGround(bool on) { currSurfaceStatePack.AboveGround = on; }

    bool PSS_DebugLog = false;
    LayerMask SurfaceLayerMask;
    Vector3 TransformPositionOffset;
    float CheckingRayLenght = 3;

protected:
    void OnCreate() override;
    void CheckSurface() override;

    static constexpr int maxHits = 10;

    std::vector<RaycastHit> surfaceRaycastHits;
    float groundHeight = defaultSurfaceHeight;
};

/// The hero's surface sensor, which also drives drowning in a vehicle and the underwater view.
class PlayerSurfaceSensor : public SurfaceSensor {
public:
    static void Describe(TypeInfo<PlayerSurfaceSensor>& type);

    void Init() override;
    void OnResurrect(float resurrectionTime);

    Ref<Game::Player> player;

private:
    void OnCreate() override;
    void OnStep() override;

    Ref<UnderwaterEffect> underwaterEffect;
};

/// Turns deep water into drowning for people and ragdolls.
class CharacterWaterSensor : public WaterSensor {
public:
    static constexpr float slowUpdateTime = 0.25f;

    static void Describe(TypeInfo<CharacterWaterSensor>& type);

    void Init(Ref<HitEntity> hitEntity);

    bool CWS_DebugLog = false;
    Ref<ParticleSystem> WaterEffect;
    float DepthForDrowning = 1.6f;
    int DrowningDamageMult = 1;

private:
    void OnCreate() override;
    void OnStep() override;
    void CheckDrowning();

    Ref<HitEntity> currentHitEntity;
    std::unique_ptr<SlowUpdateProc> slowUpdateProc;
};

/// The hero's trigger: greeting passers-by, vehicles to get into, the metro's entrances. Pickups and zones know the
/// hero by this component.
class CharacterSensor : public Component, public TriggerListener {
public:
    static void Describe(TypeInfo<CharacterSensor>& type);

    virtual void ProceedOnEnter(Collider& other);
    virtual void ProceedOnStay(Collider& other);

    void OnTriggerEnter(Collider& other) override { ProceedOnEnter(other); }
    void OnTriggerStay(Collider& other) override { ProceedOnStay(other); }
};

/// A character sensor that reacts to nothing.
class CharacterSensorLight : public CharacterSensor {
public:
    void ProceedOnEnter(Collider&) override {}
    void ProceedOnStay(Collider&) override {}
};

/// Marks the hero's objects for vehicle quest points.
class CharacterSource : public Component {};

/// Two rays forward from the hero that find a climbable wall and its top edge.
class ClimbingSensors : public Component {
public:
    static void Describe(TypeInfo<ClimbingSensors>& type);

    void CheckWall(bool& hasWall, bool& shouldClimbToTop);
    void DisableSensorsForJumpOffTheWall();
    void EnableSensors() { disabled = false; }

    float RaycastLength = 1;
    bool DrawDebug = false; ///< shows the rays' origins as debug spheres
    Ref<Object> TopPoint;
    Ref<Object> BottomPoint;
    Ref<Object> playerTransform;
    LayerMask HookLayerMask;
    int maxNoWallTick = 10;
    float disableTime = 1;

private:
    /// Green spheres where the two rays start.
    void DrawRayOrigins() const;

    bool prevHasWall = false;
    int timer = 0;
    bool disabled = false;
    float lastCheckTime = 0;
};

} // namespace Game
