#pragma once

#include "character/human/human.h"
#include "items/stats/stats_manager.h"

namespace Platform {
class Collider;
class NavMeshAgent;
} // namespace Platform

namespace Game {

class CameraMode;
class CharacterSensor;
class DontGoThroughThings;
class DriverStatus;
class DrivableVehicle;
class PlayerInteractionsManager;
class Weapon;

/// The hero: a `Human` that reads the controls every physics step and drives its animation controller and weapons. It
/// keeps the move state and its camera configuration, stamina, regeneration, fall damage, swimming, drowning and the
/// walk to a vehicle's door. Every form of the hero is a `Player` of its own.
class Player : public Human {
public:
    enum class MoveState { Default, Aim, Crouch, Sprint, Fly, FlySprint, FlyAim };

    struct Inputs {
        bool crouch = false;
        Vector2 moveInput;
        bool sprint = false;
        bool reset = false;
        bool jump = false;
        bool shootRope = false;
        bool fly = false;
    };

    using PlayerEnableDisableDelegate = Event<>;
    using PlayerGetInOutVehicle = Event<bool /*isIn*/>;

    static constexpr float FallVelocityTreshhold = 10;
    static constexpr float MoveToCarTimeout = 10;     ///< seconds
    static constexpr float BlocketMoveToCarSpeed = 7; ///< the vehicle's km/h
    static constexpr float StaminaRefillDelayTimeout = 1.5f;
    static constexpr float RangeToStop = 15;
    static constexpr float DistanceForDoor = 0.5f;      ///< squared
    static constexpr float CriticalAngleUpVehicle = 30; ///< degrees
    static constexpr float needStaminaKoef = 5;
    static constexpr float CarToMoveUpdateTime = 0.1f;

    static void Describe(TypeInfo<Player>& type);

    Player();
    ~Player() override;

    bool IsFlying() const { return defMoveState == MoveState::Fly; }
    bool ToHighToFly() const;
    bool IsSprinting() const { return state == MoveState::Sprint || state == MoveState::FlySprint; }
    MoveState State() const { return state; }
    Vector3 LookVector() const;
    Ref<Game::WeaponController> WeaponController();

    void Initialization(bool setUpHealth, bool reg) override;
    void UpdateStats(bool resetCurrent);
    /// Chooses the landing handler by whether superhero landings are on.
    void UpdateOnFallImpact();
    /// Also heals the driver-seat box and the ragdoll's status.
    void AddHealth(float amount);
    void ChangeStaminaForJump();
    void ResetMoveState();
    bool CheckSwiming();
    bool CheckDrowning();
    void Swim() override;
    void OnDie() override;
    void OnDieAction(bool notDie);
    void OnDieSpecific() override;
    void ResetRagdoll();
    void Resurrect(bool reg) override;
    void AddAmmoForCurrentWeapon();
    bool CheckIsPlayerWeapon(const Ref<Weapon>& weapon);
    void ShowWeapon();
    void LostCurrentWeapon();
    void BakeRootModelOnPose(Object& newPose);
    void VelocityCheck() override;
    void Footsteps() override;
    void DropPickup() override {}
    void ReplaceOnRagdoll(bool canWakeUp, bool isDrowning) override { Human::ReplaceOnRagdoll(canWakeUp, isDrowning); }
    void ReplaceOnRagdoll(bool canWakeUp, Vector3 forceVector, bool isDrowning) override
    {
        Human::ReplaceOnRagdoll(canWakeUp, forceVector, isDrowning);
    }
    void ReplaceOnRagdoll(bool canWakeUp, Ref<Object>& initRagdoll, bool isDrowning) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionSpecific(const Collision& col) override;

    void OnFallImpact(Vector3 velocity);
    void OnFallImpactSuperhero(Vector3 velocity);

    // Vehicles: the player's side of getting in and out.
    void GetInOutVehicle(bool isInOut, bool force, Ref<DrivableVehicle> vehicle, bool crash);
    void EnterToVehicleInstantly(Ref<DrivableVehicle> vehicle);
    void ForcedOutOfTheVehicle(Vector3 offset, Ref<DrivableVehicle> vehicle);
    void JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool lookOnVehicleFirst,
                            bool jumpInAir, bool revertYRotateOnFinish, Ref<DrivableVehicle> vehicle);
    /// Keeps only the yaw.
    void ResetRotation();
    void ProceedDriverStatus(Ref<DrivableVehicle> vehicle, bool isGettingIn, float delayedActivateTime);
    void DelayedDriverStatusActivator();

    Vector3 fakeRunningVector{0.4f, 0, 0};
    StatsManager stats;
    Ref<Platform::AudioSource> StaminaAduioSource;
    bool WalkByDefault = false;
    /// Whether the controls drive the hero. Off while the sample cameras' menu hands the camera to a stand-in that
    /// reads the same controls; unlike `Remote`, the hero stays the player that enemies look for.
    bool Listening = true;
    bool MoveToCar = false;
    Ref<Object> CarToMove;
    Ref<NavMeshAgent> agent;
    Ref<Collider> collider;
    Ref<Game::CharacterSensor> CharacterSensor;
    LayerMask BlockedLayerMask;
    float StaminaPerSprint = 0.4f;
    float StaminaPerFlySprint = 0.4f;
    float StaminaPerSwim = 0.4f;
    float StaminaPerJump = 5;
    float StaminaRefillDelay = 1.5f;
    bool UseSuperLandingExplosion = false;
    Ref<Object> LandingExplosionPrefab;
    Vector3 LandingExplosionOffset{0, 0.03f, 0};
    float TriggerSpeed = 5;
    Vector3 TriggerSpeedMults{0, 1, 0};
    Ref<Object> DriverStatusPrefab;
    Ref<DriverStatus> InitiatedDriverStatus;
    Ref<Object> initiatedDriverStatusGO;
    std::vector<Ref<AudioClip>> FlySounds;
    PlayerEnableDisableDelegate PlayerDisableEvent;
    PlayerEnableDisableDelegate PlayerEnableEvent;
    PlayerGetInOutVehicle PlayerGetInOutVehicleEvent;
    float MoveToCarTimer = 0;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStep() override;

    void ReadInputs();
    void ProceedStamina();
    void ProceedMove();
    void ProceedCameraMove();
    void WalkToVehicle();
    bool IsMovePushed() const;
    Vector3 GetCarToMovePosition();
    Vector3 SmoothVelocityVector(Vector3 v);
    void DecideMoveState(bool aimFlag);
    void ApplyMoveStateCamera(MoveState previous);
    void ProceedWaterEffect();
    void LandingExplosion();
    void PlayFallEffect(float impactVelocity) const;
    void SetCameraConfigMode(std::string_view name) const;
    Routine JumpOut(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool jumpInAir,
                    bool revertYRotateOnFinish);

    Vector3 lookPos;
    Ref<Object> cam;
    Vector3 camForward;
    Vector3 move;
    std::deque<Vector2> velocityFilter; ///< the newest steering directions
    MoveState state = MoveState::Default;
    Inputs inputs;
    float movePush = 0;     ///< length of the move input on the last step
    bool moveLetGo = false; ///< the move input has been fading since it last grew
    Ref<PlayerInteractionsManager> playerInteractionsManager;
    Ref<DontGoThroughThings> dontGoThroughThings;
    float moveStateSwitchTime = 0;
    MoveState defMoveState = MoveState::Default;
    bool needToSwitchDefMoveState = false;
    Vector3 CarToMovePosition;
    float CarToMoveTime = 0;
    bool nearWalls = false;
    bool FlyingSound = false;
    bool jumpStaminaSubscribed = false;
};

} // namespace Game
