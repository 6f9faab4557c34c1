/*
 * Steers an NPC towards MovePoint and switches its walk animation on and off. OnFrame compares the
 * distance and the obstacle sensor, turns the body and sets the Walk parameter; nothing here moves
 * the position directly. The pedestrian variant adds a slow update that reads isMoving from
 * OnFrame to decide when to take the next route or turn back, and writes a new MovePoint. A hit
 * swaps the controller for the Smart one, which deinitialises this one on the way. Init and DeInit
 * must pair up, as they add and remove the hit subscription.
 */
#include "city/npc/controllers/simple_humanoid_controller.h"

#include "city/npc/controllers/smart_humanoid_controller.h"
#include "city/npc/statuses/base_status_npc.h"
#include "city/traffic/traffic_manager.h"
#include "core/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/math/random.h"

namespace Game {

REGISTER_CLASS(DummyNPCSensor, Component);
REGISTER_CLASS(SimpleHumanoidController, BaseControllerNPC);
REGISTER_CLASS(PedestrianHumanoidController, SimpleHumanoidController);

namespace {

constexpr std::string_view WalkParameter = "Walk";

} // namespace

void DummyNPCSensor::Describe(TypeInfo<DummyNPCSensor>& type)
{
    type.Property("CanMove", &DummyNPCSensor::CanMove);
}

void DummyNPCSensor::OnTriggerStay(Collider& /*other*/)
{
    // Refilled while something stays inside, so the countdown runs out only after the last
    // contact. With frames of 0.25 s it goes 1, 0.75, 0.5, 0.25, 0, and CanMove turns true after
    // the fourth.
    counter = 1;
}

void DummyNPCSensor::OnFrame()
{
    if (counter > 0)
        counter -= Time::Delta();
}

void SimpleHumanoidController::Describe(TypeInfo<SimpleHumanoidController>& type)
{
    type.Field("DebugLog_SimpleHumanoidController", &SimpleHumanoidController::DebugLog_SimpleHumanoidController)
        .Field("StoppingDistance", &SimpleHumanoidController::StoppingDistance)
        .Field("RotateSpeed", &SimpleHumanoidController::RotateSpeed)
        .Field("ObstacleSensor", &SimpleHumanoidController::ObstacleSensor)
        .Property("MovePoint", &SimpleHumanoidController::MovePoint)
        .Property("IsMoving", &SimpleHumanoidController::isMoving);
}

void SimpleHumanoidController::Init(Ref<BaseNPC> controlledNPC)
{
    BaseControllerNPC::Init(controlledNPC);
    // The target starts at the NPC's own position, so it stands still until given a point, and a
    // pooled instance does not walk to its previous one. The NPC must not be null here.
    MovePoint = controlledNPC->Position();
    if (controlledNPC->StatusNpc)
        controlledNPC->StatusNpc->OnHitEvent.Add(this, &SimpleHumanoidController::BecomeSmartOnHit);
}

void SimpleHumanoidController::DeInit()
{
    // The subscription is removed while CurrentControlledNpc is still set; once it is cleared, the
    // event could no longer be reached.
    if (CurrentControlledNpc && CurrentControlledNpc->StatusNpc)
        CurrentControlledNpc->StatusNpc->OnHitEvent.Remove(this, &SimpleHumanoidController::BecomeSmartOnHit);
    CurrentControlledNpc = nullptr;
    isInited = false;
}

void SimpleHumanoidController::OnFrame()
{
    if (!isInited || !CurrentControlledNpc)
        return;
    const bool free = !ObstacleSensor || ObstacleSensor->CanMove();
    // With a StoppingDistance of 1, an NPC 1.5 away with a clear way walks, and one 0.8 away
    // stands. Having no sensor counts as a clear way.
    isMoving = Distance(CurrentControlledNpc->Position(), MovePoint) > StoppingDistance && free;
    // Turning goes on even when blocked or arrived, so the NPC faces its point before it sets off.
    LerpLookToPoint(MovePoint);
    if (isMoving)
        MoveToPoint(MovePoint);
    else
        StayOnPosition();
}

void SimpleHumanoidController::LerpLookToPoint(Vector3 point)
{
    Object& npc = CurrentControlledNpc->GetObject();
    const Vector3 position = npc.Position();
    const Vector3 direction = Normalized(Vector3(point.x - position.x, 0, point.z - position.z));
    // Runs from 0 when facing the point, through 0.5 at a right angle, to 1 when facing away. The
    // check below also prevents a division by zero.
    const float misalignment = 0.5f - 0.5f * Dot(direction, npc.Forward());
    if (misalignment <= std::numeric_limits<float>::denorm_min())
        return;
    // With RotateSpeed 1 and a frame of 0.02 s, a right angle gives 0.02 / 0.5 = 0.04 of the arc,
    // or 3.6 degrees. The share grows as the body lines up, and the cap at 1 stops it from
    // overshooting.
    const float fraction = std::min(RotateSpeed * Time::Delta() / misalignment, 1.0f);
    npc.SetForward(Slerp(npc.Forward(), direction, fraction));
}

void SimpleHumanoidController::MoveToPoint(Vector3 point)
{
    MovePoint = point;
    if (CurrentControlledNpc->NPCAnimator)
        CurrentControlledNpc->NPCAnimator->SetBool(WalkParameter, true);
}

void SimpleHumanoidController::StayOnPosition()
{
    if (CurrentControlledNpc->NPCAnimator)
        CurrentControlledNpc->NPCAnimator->SetBool(WalkParameter, false);
}

void SimpleHumanoidController::BecomeSmartOnHit(Ref<HitEntity> disturber)
{
    // Copied because ChangeController deinitialises this controller, which clears
    // CurrentControlledNpc before the log line below uses the NPC.
    const Ref<BaseNPC> npc = CurrentControlledNpc;
    if (!npc)
        return;
    Ref<BaseControllerNPC> controller;
    npc->ChangeController(BaseNPC::NPCControllerType::Smart, controller);
    if (const Ref<SmartHumanoidController> smart = controller.As<SmartHumanoidController>()) {
        smart->InitBackToDummyLogic();
        if (DebugLog_SimpleHumanoidController && GameManager::ShowDebugs)
            Log::Info("{} turns on {}", npc->GetObject().Name(), disturber ? disturber->GetObject().Name() : "nobody");
        smart->AddPersonalTarget(disturber);
    }
}

// PedestrianHumanoidController

void PedestrianHumanoidController::Describe(TypeInfo<PedestrianHumanoidController>& type)
{
    type.Method("RecalcMovePoint", &PedestrianHumanoidController::RecalcMovePoint)
        .Property("HasPath",
                  [](const PedestrianHumanoidController& walker) { return walker.currentFromPoint != nullptr; });
}

void PedestrianHumanoidController::Init(Ref<BaseNPC> controlledNPC)
{
    SimpleHumanoidController::Init(controlledNPC);
    // A path that is already set is kept. Otherwise a route is sought from the pedestrian point
    // closest to the NPC.
    if (currentFromPoint || !TrafficManager::HasInstance())
        return;
    TrafficManager& traffic = *TrafficManager::Instance();
    m_Map = traffic.m_RoadMapPedestrian;
    currentFromPoint = traffic.FindClosestPedestrianPoint(controlledNPC->Position());
    if (!currentFromPoint || !m_Map)
        return;
    currentLine = Random::Range(1, currentFromPoint->LineCount + 1);
    // Both points are raw pointers that this controller does not own, so they must stay valid for
    // as long as it walks.
    currentToPoint = &TrafficManager::BestDestinationPoint(*m_Map, *currentFromPoint);
    RecalcMovePoint();
}

void PedestrianHumanoidController::InitPedestrianPath(Ref<RoadMap> map, const RoadMapPoint* fromPoint,
                                                      const RoadMapPoint* toPoint, int line)
{
    m_Map = map;
    currentFromPoint = fromPoint;
    currentToPoint = toPoint;
    currentLine = line;
    RecalcMovePoint();
}

void PedestrianHumanoidController::RecalcMovePoint()
{
    if (!m_Map || !currentFromPoint || !currentToPoint || !TrafficManager::HasInstance())
        return;
    Vector3 start;
    Vector3 end;
    TrafficManager::Instance()->CalcTargetSidewalkPoint(*m_Map, *currentFromPoint, *currentToPoint, currentLine, start,
                                                        end);
    // The walk aims at the far end of the lane; the start is not used. A new target also restarts
    // the blocked time.
    MovePoint = end;
    stayingTime = 0;
}

void PedestrianHumanoidController::DeInit()
{
    // Clearing the start point lets the next Init of this pooled instance choose a new route,
    // since Init keeps any path it finds.
    currentFromPoint = nullptr;
    currentToPoint = nullptr;
    SimpleHumanoidController::DeInit();
}

void PedestrianHumanoidController::SlowUpdate()
{
    if (!currentFromPoint || !m_Map || !isInited)
        return;
    const bool free = !ObstacleSensor || ObstacleSensor->CanMove();
    // Standing still with a clear way is taken as having arrived, so the walk goes on to the next
    // segment.
    if (!isMoving && free) {
        TrafficManager::GetNextRoute(*m_Map, currentFromPoint, currentToPoint, currentLine);
        RecalcMovePoint();
    }
    // At 0.5 s a call, nine blocked calls bring the time to 4.5, and the tenth finds it above 4.
    // Swapping the two points sends the walker back along the same segment, with its lane number
    // unchanged.
    if (stayingTime > StayTimeout) {
        std::swap(currentFromPoint, currentToPoint);
        RecalcMovePoint();
    }
    stayingTime = isMoving ? 0 : stayingTime + slowUpdateProc.DeltaTime();
}

} // namespace Game
