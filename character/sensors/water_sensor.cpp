/*
 * Tracks what surrounds a character through triggers and rays. The water sensors count the water
 * triggers they are inside and turn that count into state on each step; the surface variant adds a
 * downward ray for ground and water below, and further variants pass the height on to the
 * underwater effect or to drowning. Separately, the character sensor turns contacts into
 * greetings, nearby vehicles and metro entrances, and the climbing sensors compare two forward
 * rays to tell a wall from its top edge.
 */
#include "character/sensors/water_sensor.h"

#include "camera/screen/underwater_effect.h"
#include "camera/utils/debug_tools.h"
#include "character/health/hit_entity.h"
#include "character/managers/player_die_manager.h"
#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "city/npc/talking_object.h"
#include "core/game_manager.h"
#include "navigation/metro/metro.h"
#include "platform/render/effects/particle_system.h"
#include "platform/scene/layers.h"
#include "platform/ui/controls/control.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/vehicle_status.h"

namespace Game {

REGISTER_CLASS(WaterSensor, Component);
REGISTER_CLASS(SurfaceSensor, WaterSensor);
REGISTER_CLASS(PlayerSurfaceSensor, SurfaceSensor);
REGISTER_CLASS(CharacterWaterSensor, WaterSensor);
REGISTER_CLASS(CharacterSensor, Component);
REGISTER_CLASS(CharacterSensorLight, CharacterSensor);
REGISTER_CLASS(CharacterSource, Component);
REGISTER_CLASS(ClimbingSensors, Component);

void WaterSensor::Describe(TypeInfo<WaterSensor>& type)
{
    type.Field("DebugLog", &WaterSensor::DebugLog)
        .Field("sensorCollider", &WaterSensor::sensorCollider)
        .Property("InWater", &WaterSensor::InWater)
        .Property("AboveWater", &WaterSensor::AboveWater)
        .Property("CurrWaterSurfaceHeight", &WaterSensor::CurrWaterSurfaceHeight)
        .Method("Reset", &WaterSensor::Reset);
}

void WaterSensor::OnCreate()
{
    // The layer number is shared by all water sensors, and -1 means it has not been looked up yet.
    if (WaterLayerNumber == -1)
        WaterLayerNumber = Layers::Number("Water");
    waterHeight = defaultSurfaceHeight;
    if (!sensorCollider)
        sensorCollider = GetComponent<Collider>();
}

void WaterSensor::OnEnable()
{
    if (DebugLog && GameManager::ShowDebugs)
        Log::Info("Сенсор воды проснулся.");
}

// Takes effect at once, even inside a volume: InWater then stays false until another enter event
// raises the count.
void WaterSensor::Reset()
{
    lastEnteredTrigger = {};
    waterTriggersCount = 0;
    waterHeight = defaultSurfaceHeight;
    currSurfaceStatePack.SetTypePack(false, false, false);
}

void WaterSensor::OnTriggerEnter(Collider& other)
{
    // A repeated enter from the latest trigger is not counted twice. Only that one trigger is
    // remembered, not the whole set.
    if (other.GetObject().Layer() != WaterLayerNumber || lastEnteredTrigger.Get() == &other)
        return;
    // With overlapping volumes, the one entered last decides the height.
    waterHeight = other.GetObject().Position().y;
    ++waterTriggersCount;
    lastEnteredTrigger = &other;
    if (DebugLog)
        Log::Info("Вошел в триггер: {} {}", waterTriggersCount, other.GetObject().Name());
}

void WaterSensor::OnTriggerExit(Collider& other)
{
    if (other.GetObject().Layer() != WaterLayerNumber)
        return;
    // Forgetting the trigger lets a later return to the same volume count again.
    if (lastEnteredTrigger.Get() == &other)
        lastEnteredTrigger = {};
    // Reset may have zeroed the count while the sensor was still inside, so the exit that follows
    // must not take it below 0. The height is left as it was.
    waterTriggersCount = std::max(0, waterTriggersCount - 1);
    if (DebugLog && GameManager::ShowDebugs)
        Log::Info("Вышел из триггера: {}", waterTriggersCount);
}

void WaterSensor::CheckSurface()
{
    // Trigger events change only the count, so InWater follows at the next check.
    currSurfaceStatePack.InWater = waterTriggersCount > 0;
}

void SurfaceSensor::Describe(TypeInfo<SurfaceSensor>& type)
{
    type.Field("PSS_DebugLog", &SurfaceSensor::PSS_DebugLog)
        .Field("SurfaceLayerMask", &SurfaceSensor::SurfaceLayerMask)
        .Field("TransformPositionOffset", &SurfaceSensor::TransformPositionOffset)
        .Field("CheckingRayLenght", &SurfaceSensor::CheckingRayLenght)
        .Property("AboveGround", &SurfaceSensor::AboveGround)
        .Property("CurrGroundSurfaceHeight", &SurfaceSensor::CurrGroundSurfaceHeight);
}

void SurfaceSensor::OnCreate()
{
    // The base must run first: it resolves the water layer and sets waterHeight, which
    // groundHeight copies as its starting value.
    WaterSensor::OnCreate();
    groundHeight = waterHeight;
    surfaceRaycastHits.reserve(maxHits);
}

void SurfaceSensor::CheckSurface()
{
    // Set before the ray's results are used, because InWater decides below whether the ray may
    // change the water height.
    currSurfaceStatePack.InWater = waterTriggersCount > 0;
    Physics::RaycastAll({Position() + TransformPositionOffset, {0, -1, 0}}, CheckingRayLenght, {SurfaceLayerMask},
                        surfaceRaycastHits);
    // Keeps at most maxHits results; whatever lies beyond them in the list is ignored.
    if (surfaceRaycastHits.size() > maxHits)
        surfaceRaycastHits.resize(maxHits);
    currSurfaceStatePack.AboveGround = false;
    currSurfaceStatePack.AboveWater = false;
    // Taking the maximum makes the order of the kept hits irrelevant: ground hits at -0.5 and 0.3
    // give 0.3. Starting at minus infinity lets a surface at any height win.
    float highestWater = -infinity;
    float highestGround = -infinity;
    for (const RaycastHit& hit : surfaceRaycastHits) {
        if (hit.GetObject().Layer() == WaterLayerNumber) {
            currSurfaceStatePack.AboveWater = true;
            // Water is recognised by its layer before the trigger test, since the next branch
            // rejects triggers as ground.
            highestWater = std::max(highestWater, hit.point.y);
        } else if (!hit.collider->IsTrigger()) {
            currSurfaceStatePack.AboveGround = true;
            highestGround = std::max(highestGround, hit.point.y);
        }
    }
    // Inside water the height from the entered trigger stands; the ray supplies it only from
    // above. With no hit the old heights remain, so they mean something current only together with
    // the flags.
    if (currSurfaceStatePack.AboveWater && !currSurfaceStatePack.InWater)
        waterHeight = highestWater;
    if (currSurfaceStatePack.AboveGround)
        groundHeight = highestGround;
    // After each check AboveWater and InWater are never both true.
    if (currSurfaceStatePack.InWater)
        currSurfaceStatePack.AboveWater = false;
}

void PlayerSurfaceSensor::Describe(TypeInfo<PlayerSurfaceSensor>& type)
{
    type.Field("player", &PlayerSurfaceSensor::player);
}

void PlayerSurfaceSensor::OnCreate()
{
    SurfaceSensor::OnCreate();
    underwaterEffect = UnderwaterEffect::Instance();
}

void PlayerSurfaceSensor::Init()
{
    WaterSensor::Init();
    if (!player)
        return;
    if (const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance()) {
        // Emptying the event first keeps a second Init from subscribing twice, but it also drops
        // handlers added earlier by others, so they have to subscribe after this.
        deaths->PlayerResurrectEvent.Clear();
        deaths->PlayerResurrectEvent.Add(this, &PlayerSurfaceSensor::OnResurrect);
    }
}

void PlayerSurfaceSensor::OnResurrect(float /*resurrectionTime*/)
{
    CheckWaterTriggers();
}

void PlayerSurfaceSensor::OnStep()
{
    CheckSurface();
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    // This drowning check runs only while the hero is in a vehicle.
    if (player && interactions && interactions->inVehicle)
        player->CheckDrowning();
    // Away from water the effect keeps the last depth it was given.
    if (underwaterEffect && (AboveWater() || InWater()))
        underwaterEffect->depth = waterHeight;
}

void CharacterWaterSensor::Describe(TypeInfo<CharacterWaterSensor>& type)
{
    type.Field("CWS_DebugLog", &CharacterWaterSensor::CWS_DebugLog)
        .Field("WaterEffect", &CharacterWaterSensor::WaterEffect)
        .Field("DepthForDrowning", &CharacterWaterSensor::DepthForDrowning)
        .Field("DrowningDamageMult", &CharacterWaterSensor::DrowningDamageMult);
}

void CharacterWaterSensor::OnCreate()
{
    WaterSensor::OnCreate();
    if (WaterEffect)
        WaterEffect->Stop();
    // The timer is owned by this sensor, so the captured pointer does not outlive it.
    // CheckDrowning is meant to run every 0.25 s instead of on each step.
    slowUpdateProc = std::make_unique<SlowUpdateProc>([this] { CheckDrowning(); }, slowUpdateTime);
}

void CharacterWaterSensor::Init(Ref<HitEntity> hitEntity)
{
    // The one-argument Init hides the base version rather than overriding it, so the base has to
    // be named here. Until an entity is set, CheckDrowning returns at once.
    WaterSensor::Init();
    currentHitEntity = hitEntity;
}

void CharacterWaterSensor::OnStep()
{
    currSurfaceStatePack.InWater = waterTriggersCount > 0;
    slowUpdateProc->ProceedOnFixedUpdate();
}

void CharacterWaterSensor::CheckDrowning()
{
    if (!currentHitEntity)
        return;
    const float feet = currentHitEntity->Position().y;
    // The entity's position counts as its feet. With feet at 0, depth 1.6 and water at 1.7,
    // Drowning gets 0.1, the greatest feet height at which the water is still deep enough; water
    // at 1.0 clears IsInWater instead.
    if (waterHeight >= feet + DepthForDrowning)
        currentHitEntity->Drowning(waterHeight - DepthForDrowning, 1);
    else
        currentHitEntity->IsInWater = false;
    if (!WaterEffect)
        return;
    // The effect needs far less water than drowning: with feet at 0 it plays from a surface of 0.2
    // up, placed at the sensor's x and z on the surface.
    if (waterHeight >= feet + 0.2f) {
        WaterEffect->GetObject().SetPosition({Position().x, waterHeight, Position().z});
        WaterEffect->Play();
    } else {
        WaterEffect->Stop();
    }
}

void CharacterSensor::Describe(TypeInfo<CharacterSensor>&) {}

void CharacterSensor::ProceedOnEnter(Collider& other)
{
    // The collider may belong to a child object, so the talker is looked for up the hierarchy as
    // well.
    if (const Ref<TalkingObject> talker = other.GetObject().GetComponentInParent<TalkingObject>();
        talker && talker->IsGreetingAvaible())
        talker->TalkPhraseOfType(PhraseType::Greeting);
}

void CharacterSensor::ProceedOnStay(Collider& other)
{
    const Ref<DrivableVehicle> vehicle = other.GetObject().GetComponentInParent<DrivableVehicle>();
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (vehicle && interactions) {
        const Ref<VehicleStatus> status = vehicle->GetVehicleStatus();
        // A dead vehicle ends the whole method, so the metro part is not reached for this
        // collider. A vehicle without a status is treated as usable.
        if (status && status->Dead)
            return;
        const Ref<Player> player = interactions->Player();
        // While MoveToCar is set, a touched vehicle is reported as an obstacle and does not become
        // the nearest one to enter.
        if (player && player->MoveToCar)
            interactions->AddObstacle(vehicle);
        else
            interactions->NewNearestVehicle(vehicle);
    }
    const Ref<GlobalComponent::Metro> metro = other.GetObject().GetComponentInParent<GlobalComponent::Metro>();
    // interactions is tested again because the vehicle branch checks it only for its own use.
    if (!metro || !interactions || !GlobalComponent::MetroManager::InstanceExists())
        return;
    const Ref<Player> player = interactions->Player();
    if (!player)
        return;
    // A ride starts with the walk down the stairs, which a hero in flight cannot take: the button he saw on foot
    // goes as he takes off, or a tap would start a ride that holds him up in the air for good.
    if (player->IsFlying()) {
        if (interactions->GetInMetroButton)
            interactions->GetInMetroButton->GetObject().SetActive(false);
        return;
    }
    if (interactions->GetInMetroButton)
        interactions->GetInMetroButton->GetObject().SetActive(true);
    // Reached only on foot; in flight the previously stored entrance stays. With several entrances
    // in contact, the last one handled is kept.
    GlobalComponent::MetroManager::Instance()->CurrentMetro = metro;
}

void ClimbingSensors::Describe(TypeInfo<ClimbingSensors>& type)
{
    type.Field("RaycastLength", &ClimbingSensors::RaycastLength)
        .Field("DrawDebug", &ClimbingSensors::DrawDebug)
        .Field("TopPoint", &ClimbingSensors::TopPoint)
        .Field("BottomPoint", &ClimbingSensors::BottomPoint)
        .Field("playerTransform", &ClimbingSensors::playerTransform)
        .Field("HookLayerMask", &ClimbingSensors::HookLayerMask)
        .Field("maxNoWallTick", &ClimbingSensors::maxNoWallTick)
        .Field("disableTime", &ClimbingSensors::disableTime)
        .Method("EnableSensors", &ClimbingSensors::EnableSensors);
}

// Writes both outputs on every path. Both can be true together: at the top edge the upper ray
// misses while a recent wall is still being bridged.
void ClimbingSensors::CheckWall(bool& hasWall, bool& shouldClimbToTop)
{
    const float now = Time::SinceSceneLoad();
    // A wall seen more than half a second ago is too old to bridge a missed ray.
    if (now - lastCheckTime > 0.5f)
        prevHasWall = false;
    if (disabled) {
        hasWall = shouldClimbToTop = false;
        // Clearing the memory keeps the bridging from reporting the old wall once the sensors are
        // enabled again.
        prevHasWall = false;
        return;
    }
    const Object& body = playerTransform ? *playerTransform : GetObject();
    const Vector3 forward = body.Forward();
    // An unset point counts as a miss. The origins come from the two points, but the direction
    // comes from the body, so turning the points has no effect.
    const bool top = TopPoint && Physics::Raycast({TopPoint->Position(), forward}, RaycastLength, {HookLayerMask});
    const bool bottom =
        BottomPoint && Physics::Raycast({BottomPoint->Position(), forward}, RaycastLength, {HookLayerMask});
    // Lower ray hits and upper ray misses: the wall ends between the two points, so the edge is
    // within reach.
    shouldClimbToTop = bottom && !top;
    hasWall = top && bottom;
    if (DrawDebug)
        DrawRayOrigins();
    if (!hasWall && prevHasWall) {
        // A missed ray in mid-climb is bridged for a few checks.
        if (timer < maxNoWallTick) {
            ++timer;
            hasWall = true;
        } else {
            timer = 0;
        }
    }
    // Stores the bridged result, not the raw one; otherwise bridging would end after a single
    // missed check.
    prevHasWall = hasWall;
    lastCheckTime = now;
}

void ClimbingSensors::DrawRayOrigins() const
{
    // Spheres of radius 0.1, held for a few frames: the checks come with the physics steps, not every frame.
    constexpr int heldFrames = 2;
    const Ref<Utils::DebugDraw> draw = Utils::DebugDraw::Instance();
    for (const Ref<Object>& origin : {TopPoint, BottomPoint})
        if (origin)
            draw->Sphere(origin->Position(), 0.2f, Color::green, heldFrames);
}

// Blinds the rays for disableTime, so the wall just left is not reported again at once.
// EnableSensors can end this sooner.
void ClimbingSensors::DisableSensorsForJumpOffTheWall()
{
    disabled = true;
    CallAfter(disableTime, [this] { EnableSensors(); });
}

} // namespace Game
