#pragma once

#include "city/npc/base_npc.h"
#include "city/roads/road_map.h"
#include "core/timing/slow_update_proc.h"
#include "platform/physics/contact.h"

namespace Game {

using Traffic::RoadMap;
using Traffic::RoadMapPoint;

/// The obstacle sensor in front of a walking NPC: it holds the walk for a second after anything was inside.
class DummyNPCSensor : public Component, public TriggerListener {
public:
    static void Describe(TypeInfo<DummyNPCSensor>& type);

    bool CanMove() const { return counter <= 0; }

    float counter = 0;

private:
    void OnTriggerStay(Collider& other) override;
    void OnFrame() override;
};

/// Walks the NPC to one point by turning it there and letting the walk clip carry it. Any hit turns the NPC Smart.
class SimpleHumanoidController : public BaseControllerNPC {
public:
    static void Describe(TypeInfo<SimpleHumanoidController>& type);

    void Init(Ref<BaseNPC> controlledNPC) override;
    void DeInit() override;
    void SetMovePoint(Vector3 point) { MovePoint = point; }
    void LerpLookToPoint(Vector3 point);
    void MoveToPoint(Vector3 point);
    void StayOnPosition();
    void BecomeSmartOnHit(Ref<HitEntity> disturber);
    bool IsMoving() const { return isMoving; }

    bool DebugLog_SimpleHumanoidController = false;
    float StoppingDistance = 1;
    float RotateSpeed = 1;
    Ref<DummyNPCSensor> ObstacleSensor;
    Vector3 MovePoint;

protected:
    void OnFrame() override;

    bool isMoving = false;
};

/// Walks the pavements from point to point, one lane of a segment at a time, and turns back when blocked too long.
class PedestrianHumanoidController : public SimpleHumanoidController {
public:
    static constexpr float StayTimeout = 4; ///< seconds

    static void Describe(TypeInfo<PedestrianHumanoidController>& type);

    void Init(Ref<BaseNPC> controlledNPC) override;
    void DeInit() override;
    void InitPedestrianPath(Ref<RoadMap> map, const RoadMapPoint* fromPoint, const RoadMapPoint* toPoint, int line);
    void RecalcMovePoint();

private:
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void SlowUpdate();

    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 0.5f};
    const RoadMapPoint* currentFromPoint = nullptr;
    const RoadMapPoint* currentToPoint = nullptr;
    Ref<RoadMap> m_Map;
    int currentLine = 1;
    float stayingTime = 0;
};

} // namespace Game
