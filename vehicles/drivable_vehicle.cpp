/*
 * Keeps what belongs to a vehicle's body rather than to its driver: wheels or parked collider,
 * paint, water state, obstacle and the controller in use. Drive takes a controller from the pool
 * and attaches it. GetOut moves it to oldController, where it stays until its callback reaches
 * FinishGetOut and it goes back to the pool. DeInit deals with a controller left in either place.
 * Each physics step refreshes the water and ground state, and a collision makes its sounds and
 * sparks before damage is worked out.
 */
#include "vehicles/drivable_vehicle.h"

#include "character/managers/player_interactions_manager.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "character/sensors/water_sensor.h"
#include "city/npc/statuses/base_status_npc.h"
#include "city/traffic/traffic_driver.h"
#include "core/game_manager.h"
#include "core/pools/pool_manager.h"
#include "core/sectors/sector_manager.h"
#include "core/sound/point_sound_manager.h"
#include "platform/navmesh/navmesh_obstacle.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "quests/bus/game_event_manager.h"
#include "vehicles/pursuit/autopilot.h"
#include "vehicles/pursuit/dummy_driver.h"
#include "vehicles/transformer/transformer_car.h"
#include "vehicles/vehicle_controller.h"
#include "vehicles/vehicle_specific.h"
#include "vehicles/vehicle_status.h"

namespace Game {

REGISTER_CLASS(DrivableVehicle, Component);

void VehiclePointsContainer::Describe(TypeInfo<VehiclePointsContainer>& type)
{
    type.Field("CenterOfMass", &VehiclePointsContainer::CenterOfMass)
        .Field("DriverPosition", &VehiclePointsContainer::DriverPosition)
        .Field("TrafficDriverPosition", &VehiclePointsContainer::TrafficDriverPosition)
        .Field("EnterFromPositions", &VehiclePointsContainer::EnterFromPositions)
        .Field("JumpOutPosition", &VehiclePointsContainer::JumpOutPosition);
}

void DrivableVehicle::Describe(TypeInfo<DrivableVehicle>& type)
{
    type.Field("VehicleSubstrateColider", &DrivableVehicle::VehicleSubstrateColider)
        .Field("Wheels", &DrivableVehicle::Wheels)
        .Field("VehicleControllerPrefab", &DrivableVehicle::VehicleControllerPrefab)
        .Field("VehicleSpecificPrefab", &DrivableVehicle::VehicleSpecificPrefab)
        .Field("SoundsPrefab", &DrivableVehicle::SoundsPrefab)
        .Field("SimpleModel", &DrivableVehicle::SimpleModel)
        .Field("m_Renderers", &DrivableVehicle::m_Renderers)
        .Field("m_Colors", &DrivableVehicle::m_Colors)
        .Field("Tuning", &DrivableVehicle::Tuning)
        .Field("Acceleration", &DrivableVehicle::Acceleration)
        .Field("MaxSpeed", &DrivableVehicle::MaxSpeed)
        .Field("DamagePerSpeed", &DrivableVehicle::DamagePerSpeed)
        .Field("SpeedForImpact", &DrivableVehicle::SpeedForImpact)
        .Field("DamagingFromCollision", &DrivableVehicle::DamagingFromCollision)
        .Field("VehiclePoints", &DrivableVehicle::VehiclePoints)
        .Field("WaterSensor", &DrivableVehicle::WaterSensor)
        .Field("MaxAcceptableWaterHigh", &DrivableVehicle::MaxAcceptableWaterHigh)
        .Field("ToSitPositionLerpTic", &DrivableVehicle::ToSitPositionLerpTic)
        .Field("ExitRightMinDistance", &DrivableVehicle::ExitRightMinDistance)
        .Field("ExitLeftMinDistance", &DrivableVehicle::ExitLeftMinDistance)
        .Field("ExitUpMinDistance", &DrivableVehicle::ExitUpMinDistance)
        .Method("StopVehicle", &DrivableVehicle::StopVehicle)
        .Method("GetOut", &DrivableVehicle::GetOut)
        .Method("DestroyVehicle", &DrivableVehicle::DestroyVehicle)
        .Method("Drive", [](DrivableVehicle& vehicle) { vehicle.Drive({}); })
        .Method("OpenRightDoor",
                [](DrivableVehicle& vehicle) { vehicle.OpenVehicleDoor(VehicleDoor::RightDoor, false); })
        .Property("Speed", &DrivableVehicle::Speed)
        .Property("OnGround", &DrivableVehicle::OnGround)
        .Property("DeepInWater", &DrivableVehicle::DeepInWater)
        .Property("ColorIndex", &DrivableVehicle::m_ColorIndex)
        .Property("IsAbleToEnter", [](DrivableVehicle& vehicle) { return vehicle.IsAbleToEnter(); })
        .Property("IsDriven", [](DrivableVehicle& vehicle) { return static_cast<bool>(vehicle.controller); })
        .Property("HasDummyDriver", [](DrivableVehicle& vehicle) { return static_cast<bool>(vehicle.DummyDriver); });
}

namespace {

/// Looked up once by name; a layer the settings lack stays -1 and meets nothing.
int CachedLayer(int& cache, std::string_view name)
{
    if (cache == 0)
        cache = Layers::Number(name);
    return cache;
}

int terrainLayer = 0, characterLayer = 0, staticObjectLayer = 0, smallDynamicLayer = 0, complexStaticObjectLayer = 0,
    bigDynamicLayer = 0;

} // namespace

int DrivableVehicle::terrainLayerNumber()
{
    return CachedLayer(terrainLayer, "Terrain");
}
int DrivableVehicle::chatacterLayerNumber()
{
    return CachedLayer(characterLayer, "Character");
}
int DrivableVehicle::staticObjectLayerNumber()
{
    return CachedLayer(staticObjectLayer, "SimpleStaticObject");
}
int DrivableVehicle::smallDynamicLayerNumber()
{
    return CachedLayer(smallDynamicLayer, "SmallDynamic");
}
int DrivableVehicle::complexStaticObjectLayerNumber()
{
    return CachedLayer(complexStaticObjectLayer, "ComplexStaticObject");
}
int DrivableVehicle::bigDynamicLayerNumber()
{
    return CachedLayer(bigDynamicLayer, "BigDynamic");
}
// "Default" is layer 0 itself, which the cache would take for "not looked up": it is looked up every time.
int DrivableVehicle::defaultLayerNumber()
{
    return Layers::Number("Default");
}

void DrivableVehicle::OnCreate()
{
    // Filling the caches here spares the first collision the search by name.
    terrainLayerNumber();
    chatacterLayerNumber();
    staticObjectLayerNumber();
    smallDynamicLayerNumber();
    complexStaticObjectLayerNumber();
    bigDynamicLayerNumber();
    AnimateGetInOut = true;
    vehicleSource = GetComponentInChildren<VehicleSource>(Inactive::Include);
    if (vehicleSource) {
        boxSource = vehicleSource->SourceCollider();
        vehicleSource->SetRootVehicle(this);
    }
    isTransformer = static_cast<bool>(GetObject().GetComponent<CarTransformer>());
    // Both states are noted before ChangeSubstrate can alter them, because
    // RestoreTemplateSubstrate has to bring a pooled body back to them.
    templateWheelsActive = Wheels && Wheels->IsActiveSelf();
    templateSubstrateActive = VehicleSubstrateColider && VehicleSubstrateColider->IsActiveSelf();
}

void DrivableVehicle::OnEnable()
{
    // A body starts out standing on its brakes; CarController::Init takes the torque off again.
    StopVehicle();
    StartRoutine(CheckingIsOnWater());
}

VehicleInOutType DrivableVehicle::GetInOutType() const
{
    return VehicleSpecificPrefab ? VehicleSpecificPrefab->InOutType() : VehicleInOutType::None;
}

void DrivableVehicle::RestoreTemplateSubstrate()
{
    if (Wheels)
        Wheels->SetActive(templateWheelsActive);
    if (VehicleSubstrateColider)
        VehicleSubstrateColider->SetActive(templateSubstrateActive);
}

void DrivableVehicle::Init()
{
    // The colour is drawn before SetUpBody, which paints the body with it. An empty list gives
    // index 0, which GetVehicleColor turns into white.
    m_ColorIndex = m_Colors.empty() ? 0 : Random::Range(0, static_cast<int>(m_Colors.size()));
    SetUpBody(true);
}

void DrivableVehicle::SetUpBody(bool setUpHealth)
{
    // Drive silently ignores a body without a controller prefab, so the setup stops here with the
    // body's name instead.
    if (!VehicleControllerPrefab)
        Fail("{} DrivableVehicle is missing VehicleControllerPrefab", GetObject().Name());
    // A body that the hero once parked comes back as its template left it, on wheels that the AI can drive.
    RestoreTemplateSubstrate();
    if (const Ref<VehicleStatus> status = GetVehicleStatus())
        status->Initialization(setUpHealth, true);
    // This also recomputes the inertia tensor, even when there is no marker for the centre of
    // mass.
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ChangeColor(m_Renderers);
    if (!WaterSensor)
        WaterSensor = GetComponentInChildren<Game::WaterSensor>(Inactive::Include);
    if (WaterSensor)
        WaterSensor->Init();
}

void DrivableVehicle::DeInit()
{
    AnimateGetInOut = true;
    // The field is emptied before the release, so code called on the way sees a body that nobody
    // drives.
    if (const Ref<VehicleController> released = std::exchange(controller, {})) {
        // Still driven: the controller lets go of its parts now, and goes back with them.
        released->DeInit({});
        released->FinishPendingDeInit();
        if (PoolManager::HasInstance())
            PoolManager::Instance()->ReturnToPool(released);
    }
    if (oldController) {
        // A controller still waiting for its door finishes now, and its callback gives it back, once.
        oldController->FinishPendingDeInit();
        // If the callback ran, FinishGetOut has already emptied oldController and this yields
        // null. Otherwise the controller is still here and goes back now. Either way it is
        // returned once.
        const Ref<VehicleController> released = std::exchange(oldController, {});
        if (released && PoolManager::HasInstance())
            PoolManager::Instance()->ReturnToPool(released);
    }
    RemoveObstacle();
    if (WaterSensor)
        WaterSensor->Reset();
    // Undoes whichever substrate the last drive or get-out left behind.
    RestoreTemplateSubstrate();
}

bool DrivableVehicle::IsAbleToEnter() const
{
    // MainRigidbody fills its cache on first use and so isn't const, which is why the cast is
    // needed here.
    const Ref<RigidBody> body = const_cast<DrivableVehicle*>(this)->MainRigidbody();
    // Full velocity in m/s, sideways and falling included, whereas Speed gives km/h along the
    // nose. A car sliding sideways therefore can't be entered.
    const float speed = body ? Length(body->Velocity()) : 0;
    return speed < MaxSpeedToEnter && !isTransformer;
}

bool DrivableVehicle::PointOnTheLeft(Vector3 point) const
{
    const Ref<RigidBody> body = const_cast<DrivableVehicle*>(this)->MainRigidbody();
    const Vector3 position = body ? body->Position() : Position();
    const Vector3 right = body ? body->GetObject().Right() : GetObject().Right();
    return Distance(point, position + right) < Distance(point, position - right);
}

void DrivableVehicle::Drive(Ref<Player> driver)
{
    // A second call during a drive changes nothing, so the current controller is never replaced
    // without a GetOut.
    if (!VehicleControllerPrefab || controller)
        return;
    // The wheels have to be active before controller->Init, because CarController gathers them
    // there without asking for inactive ones.
    ChangeSubstrate(false);
    // A body placed in the scene rather than taken from a pool meets its status here, and starts at full health.
    const bool statusKnown = vehStatus != nullptr;
    const Ref<VehicleStatus> status = GetVehicleStatus();
    if (status) {
        if (!statusKnown)
            status->Initialization(true, true);
        status->SetCameraIgnoreCollision();
        // A call without a driver, such as the one behind the Drive method in Describe, leaves the
        // faction as it was.
        if (driver)
            status->Faction = driver->Faction;
    }
    // The drive begins from a standstill, whatever speed the body still had when it was entered.
    if (const Ref<RigidBody> body = MainRigidbody())
        body->SetVelocity({});
    controller = PoolManager::Instance()->GetFromPool<VehicleController>(VehicleControllerPrefab);
    if (!controller)
        return;
    // Tied to the controller's return and not to GetOut, so the simple model reappears also when
    // DeInit gives the controller back.
    PoolManager::Instance()->AddBeforeReturnEvent(controller, this, [this] {
        if (SimpleModel)
            SimpleModel->SetActive(true);
    });
    controller->GetObject().SetParent(GetObject());
    controller->GetObject().SetLocalPose({}, noRotation);
    controller->Init(this);
    if (SimpleModel)
        SimpleModel->SetActive(false);
    if (PoolManager::HasInstance()) {
        // The driver that ran this body in traffic leaves it, or it would stay aboard next to the
        // new controller.
        if (const Ref<TrafficDriver> traffic = GetComponentInChildren<TrafficDriver>())
            PoolManager::Instance()->ReturnToPool(traffic);
        // A pursuit car that the hero has taken stops chasing the hero; its pool's hook frees its pursuit slot.
        if (const Ref<Autopilot> autopilot = GetComponentInChildren<Autopilot>())
            PoolManager::Instance()->ReturnToPool(autopilot);
    }
    // Raised once the controller is attached and initialised, so listeners find the body already
    // driven.
    if (GameEventManager::HasInstance()) {
        IEvent& bus = GameEventManager::Instance()->Event;
        bus.GetIntoVehicleEvent(this);
    }
    // A false value lasts for one entry at most. CarController::DeInit reads the flag at the
    // get-out, which is animated again unless someone clears it in between.
    AnimateGetInOut = true;
}

void DrivableVehicle::GetOut()
{
    CurrentDriver = {};
    if (controller) {
        // Both fields change before DeInit is called, because the callback may come at once and
        // FinishGetOut compares its controller with oldController. From here on the body counts as
        // undriven, even while the door still moves.
        oldController = controller;
        controller = {};
        const Ref<VehicleController> released = oldController;
        // The callback carries the controller it belongs to, so a late one can't be mistaken for
        // the get-out of a newer controller.
        released->DeInit([this, released] { FinishGetOut(released); });
    }
    if (const Ref<VehicleStatus> status = GetVehicleStatus()) {
        status->RemoveCameraIgnoreCollision();
        status->SetNoneFaction();
    }
}

void DrivableVehicle::FinishGetOut(Ref<VehicleController> released)
{
    // The body may have gone back to its pool meanwhile, and have returned the controller itself.
    if (oldController != released)
        return;
    oldController = {};
    // The parked collider replaces the wheels only now, when the controller has finished with
    // them.
    ChangeSubstrate(true);
    if (PoolManager::HasInstance() && released)
        PoolManager::Instance()->ReturnToPool(released);
    // Listeners hear of it after the controller has gone back, which can be some seconds after
    // GetOut was called.
    if (GameEventManager::HasInstance()) {
        IEvent& bus = GameEventManager::Instance()->Event;
        bus.GetOutVehicleEvent(this);
    }
}

void DrivableVehicle::OnStep()
{
    verySlowUpdateProc.ProceedOnFixedUpdate();
    // Falls by 2 a second, so the 1 set in Effects keeps further small hits quiet for half a
    // second. It stops just below -1 and doesn't run on without end.
    if (hitTimer > -1)
        hitTimer -= 2 * Time::Delta();
    if (WaterSensor) {
        waterDepth = WaterSensor->CurrWaterSurfaceHeight();
        // Repeats in every step while the driven body stays deep in water, so a listener has to
        // cope with more than one call.
        if (WaterSensor->InWater() && DeepInWater && CurrentDriver && GameEventManager::HasInstance()) {
            IEvent& bus = GameEventManager::Instance()->Event;
            bus.VehicleDrawingEvent(this);
        }
    }
    // Comes after the sensor is read, since the ragdoll is given the current waterDepth.
    DrowningDummyDriver();
    CheckLocationOnGround();
}

Routine DrivableVehicle::CheckingIsOnWater()
{
    for (;;) {
        // waterDepth holds the height of the surface, not a depth below it. With a limit of 1.5,
        // an upright body at height 10 is deep once the surface passes 11.5; upside down Up().y is
        // -1 and 8.5 is enough. Between two checks the flag can be half a second old.
        DeepInWater = waterDepth > Position().y + GetObject().Up().y * MaxAcceptableWaterHigh;
        co_await Seconds(0.5f);
    }
}

void DrivableVehicle::VerySlowUpdate()
{
    // Without a sector manager no body counts as out of range, and none is removed here.
    if (!SectorManager::HasInstance() || SectorManager::Instance()->IsInActiveSector(Position()))
        return;
    // The body the hero sits in goes wherever the hero goes, even past the grid's edge.
    if (controller)
        return;
    DestroyVehicle();
}

void DrivableVehicle::DrowningDummyDriver()
{
    if (DeepInWater && DummyDriver) {
        DummyDriver->DropRagdoll({}, {}, false, true, waterDepth);
        // Clears the status and the faction only; DummyDriver itself is emptied by the hook from
        // SetDummyDriver when the driver goes back to its pool.
        ResetDriver();
    }
}

void DrivableVehicle::DestroyVehicle()
{
    // A car in traffic is removed through its driver, so that the two don't get separated; the
    // body's own return is skipped.
    if (const Ref<TrafficDriver> traffic = GetComponentInChildren<TrafficDriver>()) {
        traffic->DestroyVehicle();
        return;
    }
    if (!PoolManager::HasInstance())
        return;
    // When the pool doesn't take the body, it is destroyed instead of being left in the scene.
    if (!PoolManager::Instance()->ReturnToPool(GetObject())) {
        if (GameManager::ShowDebugs)
            Log::Info("Shouldn't happen: Vehicle Destroy on DrivableVehicle");
        Destroy(GetObject());
    }
}

// Sets brake torque only; the body keeps its velocity and rolls to a stop. Inactive wheels are
// braked too, as they may be switched on later.
void DrivableVehicle::StopVehicle()
{
    for (const Ref<WheelCollider>& wheel : GetComponentsInChildren<WheelCollider>(Inactive::Include))
        wheel->brakeTorque = BrakeTorqueOnStart;
}

bool DrivableVehicle::AddObstacle()
{
    // A body has one obstacle at most. The result tells the caller whether this call was the one
    // that added it.
    if (obstacle)
        return false;
    obstacle = GetObject().AddComponent<NavMeshObstacle>([this](NavMeshObstacle& added) {
        // The obstacle takes the box of the VehicleSource; without one it keeps its default size.
        if (boxSource) {
            added.size = boxSource->Size();
            added.center = boxSource->Center();
        }
    });
    return true;
}

void DrivableVehicle::RemoveObstacle()
{
    if (obstacle) {
        Destroy(Ref<Component>(obstacle));
        // Emptied at once, so that AddObstacle can add a new one straight after.
        obstacle = {};
    }
}

void DrivableVehicle::OnCollisionEnter(const Collision& collision)
{
    if (!collision.collider || collision.contacts.empty())
        return; // what it touched is gone already
    // Effects has speed limits of its own, so it comes before the SpeedForImpact test: a light
    // scrape is heard but does no damage.
    Effects(collision);
    const ContactPoint& contact = collision.contacts.front();
    const float impact = collision.ImpactSpeed();
    if (std::abs(impact) < SpeedForImpact)
        return;
    const int otherLayer = collision.collider->GetObject().Layer();
    const float damage = impact * DamagePerSpeed;
    // This branch hurts the other vehicle. The body hurts itself further down, and only against
    // terrain or static objects, so its own damage from another car comes from that car's handler.
    if (otherLayer == bigDynamicLayerNumber()) {
        // The collider may sit above the status in the hierarchy or below it, so the children are
        // searched first and then the parents.
        Ref<VehicleStatus> other = collision.collider->GetObject().GetComponentInChildren<VehicleStatus>();
        if (!other)
            other = collision.collider->GetObject().GetComponentInParent<VehicleStatus>();
        if (other)
            other->OnHit(DamageType::Collision, CurrentDriver, damage, contact.point,
                         Normalized(contact.point - Position()), 0);
    }
    if (DamagingFromCollision && (otherLayer == complexStaticObjectLayerNumber() ||
                                  otherLayer == staticObjectLayerNumber() || otherLayer == terrainLayerNumber())) {
        if (const Ref<VehicleStatus> status = GetVehicleStatus())
            status->OnHit(DamageType::Collision, CurrentDriver, damage, contact.point, Normalized(contact.normal), 0);
    }
    OnCollisionSpecific(collision);
}

void DrivableVehicle::Effects(const Collision& collision)
{
    if (collision.contacts.empty())
        return;
    const Object& other = collision.OtherObject();
    const int layer = other.Layer();
    // Ground contact goes without sound or sparks; otherwise wheels and underbody would set them
    // off all the time.
    if (layer == terrainLayerNumber())
        return;
    const Ref<PointSoundManager> sounds = PointSoundManager::HasInstance() ? PointSoundManager::Instance() : nullptr;
    const Vector3 point = collision.contacts.front().point;
    const float s = std::abs(collision.ImpactSpeed());
    const auto play = [&](TypeOfSound sound) {
        if (sounds)
            sounds->PlaySoundAtPoint(point, sound);
    };
    // The sound of a hit together with the controller's sparks. A body without a driver has no
    // controller and makes the sound alone.
    const auto scrape = [&](TypeOfSound sound) {
        play(sound);
        if (controller)
            controller->Particles(collision);
    };
    if (s > 7 && layer == chatacterLayerNumber()) {
        const Ref<PlayerManager> players = PlayerManager::Instance();
        // The hero in robot form is on the character layer too, but sounds like metal when hit.
        const bool robot = other.HasTag("Player") && players && players->Player && players->Player->IsTransformer;
        play(robot ? TypeOfSound::CarHitCar : TypeOfSound::CarHitHuman);
        return;
    }
    if (layer == staticObjectLayerNumber() || layer == complexStaticObjectLayerNumber()) {
        scrape(s < relativeSpeedForStrongHit ? TypeOfSound::CarHit : TypeOfSound::StrongCarHit);
        return;
    }
    // The speed limit applies to large moving things alone; the default layer answers to a touch
    // at low speed as well.
    if ((s > 7 && layer == bigDynamicLayerNumber()) || layer == defaultLayerNumber()) {
        scrape(s < relativeSpeedForStrongHit ? TypeOfSound::CarHitCar : TypeOfSound::StrongCarHit);
        return;
    }
    if (s > 2 && layer == smallDynamicLayerNumber()) {
        if (const Ref<RigidBody> body = collision.body) {
            // Light loose things make a dull thud and no sparks. Those with a mass of 5 or more
            // are silent here.
            if (body->Mass() < 5 && hitTimer < 0) {
                hitTimer = 1;
                play(TypeOfSound::CarHitHuman);
            }
        } else if (hitTimer <= 0) {
            // Things without a body of their own don't move, so they scrape like static objects,
            // with the same pause between hits.
            hitTimer = 1;
            scrape(s < relativeSpeedForStrongHit ? TypeOfSound::CarHit : TypeOfSound::StrongCarHit);
        }
    }
}

Ref<RigidBody> DrivableVehicle::MainRigidbody()
{
    if (!mainRigidbody)
        mainRigidbody = GetObject().GetComponent<RigidBody>();
    return mainRigidbody;
}

// Looks among the children, inactive ones included, and keeps the result. Drive relies on
// vehStatus being null until the first call to recognise a body whose status was never set up.
Ref<VehicleStatus> DrivableVehicle::GetVehicleStatus()
{
    if (!vehStatus)
        vehStatus = GetComponentInChildren<VehicleStatus>(Inactive::Include);
    return vehStatus;
}

bool DrivableVehicle::DriverIsVulnerable()
{
    const Ref<VehicleStatus> status = GetVehicleStatus();
    // Without a status there is no armour either, so the driver counts as vulnerable.
    return !status || !status->IsArmored;
}

float DrivableVehicle::Speed()
{
    const Ref<RigidBody> body = MainRigidbody();
    // Signed like CarController::CalcSpeedKmh: 10 m/s backwards reads as -36 km/h.
    return body ? Dot(body->Velocity(), body->GetObject().Forward()) * 3.6f : 0;
}

Color DrivableVehicle::GetVehicleColor() const
{
    if (m_Colors.empty())
        return Color{1, 1, 1, 1};
    // The clamp keeps an index from outside within the list: with three colours, 5 gives the last
    // one.
    return m_Colors[static_cast<size_t>(std::clamp(m_ColorIndex, 0, static_cast<int>(m_Colors.size()) - 1))];
}

void DrivableVehicle::ChangeColor(std::span<const Ref<Renderer>> renderers)
{
    if (!Tuning)
        return;
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer)
            continue;
        // Starts from the overrides the renderer already has, so that setting the tint doesn't
        // wipe the others.
        m_PropertyBlock = renderer->overrides;
        m_PropertyBlock.SetColor("_ColorTint", GetVehicleColor());
        renderer->overrides = m_PropertyBlock;
    }
}

// Exchanges the parked collider (true) and the driving wheels (false). With one of them missing
// nothing is switched, as the body could otherwise lose the only thing it stands on.
void DrivableVehicle::ChangeSubstrate(bool isSubstrate)
{
    if (!Wheels || !VehicleSubstrateColider)
        return;
    VehicleSubstrateColider->SetActive(isSubstrate);
    Wheels->SetActive(!isSubstrate);
}

void DrivableVehicle::ApplyCenterOfMass(Ref<Object> newCenterOfMass)
{
    const Ref<RigidBody> body = MainRigidbody();
    // The marker's position is scaled with the body: a marker at height -0.5 on a body scaled by 2
    // gives -1.
    if (body && newCenterOfMass)
        body->SetCenterOfMass(newCenterOfMass->LocalPosition() * GetObject().LocalScale());
    CalculateInertiaTensor();
}

void DrivableVehicle::CalculateInertiaTensor()
{
    const Ref<RigidBody> body = MainRigidbody();
    const Ref<VehicleStatus> status = GetVehicleStatus();
    if (!body || !status)
        return;
    const Ref<Collider> collider = status->GetObject().GetComponent<Collider>();
    if (!collider)
        return;
    const Quaternion rotation = GetObject().Rotation();
    // World bounds follow the world's axes, so a turned car would measure too large. It is set
    // straight for the measurement and turned back at the end.
    GetObject().SetRotation(noRotation);
    const Vector3 size = collider->WorldBounds().size;
    const float k = MagicConstant * body->Mass();
    // Each axis takes the squares of the two other sides, as for a solid box. A size of (2, 1, 4)
    // gives the sums 17, 20 and 5, so such a car rolls about its length most easily.
    body->SetInertiaTensor({k * (size.y * size.y + size.z * size.z), k * (size.x * size.x + size.z * size.z),
                            k * (size.x * size.x + size.y * size.y)});
    body->SetAngularVelocity({});
    GetObject().SetRotation(rotation);
}

void DrivableVehicle::ResetDriver()
{
    CurrentDriver = {};
    if (const Ref<VehicleStatus> status = GetVehicleStatus())
        status->SetNoneFaction();
}

Vector3 DrivableVehicle::GetExitPosition(bool toLeft) const
{
    const auto& points = VehiclePoints.EnterFromPositions;
    const size_t index = toLeft ? 1 : 0;
    // A missing or empty entry point falls back to the body's own position, so the result is a
    // usable place either way.
    if (index < points.size() && points[index])
        return points[index]->Position();
    return Position();
}

// Chooses the way out and writes it to offset. The left is tried first and gives false; if it is
// blocked the result is true, with an offset to the right, or straight up when the right is
// blocked too. A side whose minimum distance is zero isn't tested and counts as free.
bool DrivableVehicle::IsDoorBlockedOffset(LayerMask blockedLayerMask, Ref<Object> /*driver*/, Vector3& offset,
                                          bool horizontalCheckOnly) const
{
    const Object& self = GetObject();
    const float height = VehicleSpecificPrefab ? VehicleSpecificPrefab->MaxHeight : 2;
    // The rays start at half the vehicle's height, so that kerbs and other low things don't count
    // as a blocked door.
    const Vector3 origin = self.Position() + self.Up() * (height * 0.5f);
    const Vector3 right = self.Right();
    const bool leftHit = ExitLeftMinDistance > 0 &&
                         Physics::Raycast({origin, -right}, ExitLeftMinDistance, blockedLayerMask).has_value();
    // Stays true when only the horizontal check is wanted or there is no first entry point, which
    // leaves the decision to the ray.
    bool boxFree = true;
    if (!horizontalCheckOnly && !VehiclePoints.EnterFromPositions.empty() && VehiclePoints.EnterFromPositions[0]) {
        // Raised by one unit along the body's up axis, so that the box for a standing person
        // doesn't reach into the ground at the entry point.
        const Vector3 centre = VehiclePoints.EnterFromPositions[0]->Position() + self.Up();
        boxFree = Physics::OverlapBox(centre, {AverageHumanRadius, AverageHumanHeight / 2, AverageHumanRadius},
                                      self.Rotation(), blockedLayerMask)
                      .empty();
    }
    if (boxFree && !leftHit) {
        offset = -right * ExitLeftMinDistance;
        return false;
    }
    const bool rightHit = ExitRightMinDistance > 0 &&
                          Physics::Raycast({origin, right}, ExitRightMinDistance, blockedLayerMask).has_value();
    // With a right distance of 1.5 the offset is 1.5 along the body's right axis. The way up
    // follows the world's axis instead, so it leads upwards even from a car on its side.
    offset = rightHit ? Vector3{0, 1, 0} * ExitUpMinDistance : right * ExitRightMinDistance;
    return true;
}

void DrivableVehicle::SetDummyDriver(Ref<Game::DummyDriver> driver)
{
    if (!driver)
        return;
    DummyDriver = driver;
    CurrentDriver = driver->DriverStatus;
    if (!PoolManager::HasInstance())
        return;
    // The hook fires when the dummy driver goes back to its pool, for whatever reason, so the body
    // doesn't keep a driver who has left.
    PoolManager::Instance()->AddBeforeReturnEvent(driver, this, [this] {
        DummyDriver = {};
        const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
        // If the hero took this vehicle last, the driver and the faction may already be the
        // hero's, and clearing them here would wipe those.
        if (!interactions || interactions->LastDrivableVehicle != this)
            ResetDriver();
    });
}

} // namespace Game
