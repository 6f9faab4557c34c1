/*
 * Runs a pooled NPC through interchangeable controllers. Init starts the quiet one, and
 * ChangeController tears the old one down, returns it to the pool, takes the linked prefab's
 * instance and initialises it with this NPC. OnAlarm uses the same path to reach Smart and hand
 * the disturber over as a target. A slow update meanwhile returns the NPC itself to the pool when
 * its sector is inactive or the player is in the metro. The two AutoSearchLinks methods and
 * OnLinked fill in the references that the controllers later read, such as the animator, the
 * status and the bones.
 */
#include "city/npc/base_npc.h"

#include "character/managers/player_interactions_manager.h"
#include "character/sensors/water_sensor.h"
#include "city/factions/factions_manager.h"
#include "city/npc/controllers/smart_humanoid_animation_controller.h"
#include "city/npc/controllers/smart_humanoid_controller.h"
#include "city/npc/specific_npc_links.h"
#include "city/npc/statuses/base_status_npc.h"
#include "city/npc/talking_object.h"
#include "core/pools/pool_manager.h"
#include "core/sectors/sector_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_graph.h"
#include "platform/animation/humanoid.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace Game {

REGISTER_CLASS(BaseNPC, Component);
REGISTER_CLASS(HumanoidNPC, BaseNPC);
REGISTER_CLASS(BaseControllerNPC, Component);
REGISTER_CLASS(SpecificNPCLinks, Component);

void BaseNPC::NPCControllerLink::Describe(TypeInfo<NPCControllerLink>& type)
{
    type.Field("ControllerType", &NPCControllerLink::ControllerType)
        .Field("Controller", &NPCControllerLink::Controller);
}

void BaseNPC::Describe(TypeInfo<BaseNPC>& type)
{
    // ChangeController is overloaded, so a lambda picks the one-argument form for the description;
    // the form with an output reference is not exposed here.
    type.Field("Controllers", &BaseNPC::Controllers)
        .Field("QuietControllerType", &BaseNPC::QuietControllerType)
        .Field("NPCRigidbody", &BaseNPC::NPCRigidbody)
        .Field("NPCAnimator", &BaseNPC::NPCAnimator)
        .Field("RootModel", &BaseNPC::RootModel)
        .Field("SpecificNpcLinks", &BaseNPC::SpecificNpcLinks)
        .Field("StatusNpc", &BaseNPC::StatusNpc)
        .Field("NPCPhrases", &BaseNPC::NPCPhrases)
        .Field("WaterSensor", &BaseNPC::WaterSensor)
        .Method("AutoSearchLinks", &BaseNPC::AutoSearchLinks)
        .Method("ChangeController", [](BaseNPC& npc, NPCControllerType type) { npc.ChangeController(type); })
        .Property("CurrentControllerType", &BaseNPC::currentControllerType)
        .Property("CurrentController", &BaseNPC::currentNpcController);
}

void BaseNPC::Init()
{
    // Does nothing if the quiet type is already current, because ChangeController compares types
    // first.
    ChangeController(QuietControllerType);
    // Gives a newly initialised NPC a grace period before SlowUpdate may send it back for being
    // outside the active sectors.
    toCheckSectorTimer = ToCheckSectorTime;
}

void BaseNPC::DeInit()
{
    DeInitCurrentController();
}

// Can be called repeatedly: with no controller it merely sets the type to None.
void BaseNPC::DeInitCurrentController()
{
    if (!currentNpcController) {
        currentControllerType = NPCControllerType::None;
        return;
    }
    // The local reference keeps the controller at hand until it is back in the pool. DeInit has to
    // come before the return, since the controller still needs its NPC there to unsubscribe from
    // the NPC's events.
    const Ref<BaseControllerNPC> controller = currentNpcController;
    controller->DeInit();
    if (PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(controller);
    currentNpcController = nullptr;
    currentControllerType = NPCControllerType::None;
}

void BaseNPC::ChangeController(NPCControllerType newControllerType)
{
    Ref<BaseControllerNPC> controller;
    ChangeController(newControllerType, controller);
}

// Going from Simple to Smart, the types differ, so Simple is deinitialised and pooled, the Smart
// link is found, and its instance is initialised and handed back. A second request for Smart skips
// the whole block and returns the same instance, with its state untouched.
void BaseNPC::ChangeController(NPCControllerType newControllerType, Ref<BaseControllerNPC>& controller)
{
    if (newControllerType != currentControllerType) {
        DeInitCurrentController();
        const auto link = std::ranges::find(Controllers, newControllerType, &NPCControllerLink::ControllerType);
        if (link == Controllers.end() || !link->Controller) {
            // The old controller is already gone here, so the caller's reference becomes null
            // before the failure is raised.
            controller = currentNpcController;
            Fail("Controller type '{}' for NPC '{}' not assigned!", EnumName(newControllerType), GetObject().Name());
        }
        InitController(link->Controller);
        // Set after InitController, so while the new controller runs its Init,
        // CurrentControllerType still reads None.
        currentControllerType = newControllerType;
    }
    controller = currentNpcController;
}

void BaseNPC::InitController(const Ref<BaseControllerNPC>& prefab)
{
    currentNpcController =
        PoolManager::Instance()->GetFromPool<BaseControllerNPC>(prefab, Position(), GetObject().Rotation());
    if (!currentNpcController)
        return;
    // Parented under the NPC before Init, so the controller travels with it and its Init already
    // sees the final hierarchy.
    currentNpcController->GetObject().SetParent(GetObject());
    currentNpcController->Init(this);
}

void BaseNPC::OnAlarm(Ref<HitEntity> disturber)
{
    // Without a status there is no faction to compare, so the alarm is ignored.
    if (!disturber || !StatusNpc)
        return;
    if (FactionsManager::Instance()->GetRelations(disturber->Faction, StatusNpc->Faction) == Relations::Friendly)
        return;
    Ref<BaseControllerNPC> controller;
    ChangeController(NPCControllerType::Smart, controller);
    // The cast is needed because a link's type is just a label: the prefab linked as Smart may
    // hold another class, and then no target is added.
    if (const Ref<SmartHumanoidController> smart = controller.As<SmartHumanoidController>()) {
        smart->AddPersonalTarget(disturber);
        smart->InitBackToDummyLogic();
    }
}

void BaseNPC::TryTalk(PhraseType type)
{
    if (NPCPhrases)
        NPCPhrases->TalkPhraseOfType(type);
}

void BaseNPC::AutoSearchLinks()
{
    // Inactive children are searched too, so parts that start switched off are found. Each search
    // overwrites its field, and RootModel and NPCPhrases are left as they were.
    NPCRigidbody = GetComponentInChildren<RigidBody>(Inactive::Include);
    NPCAnimator = GetComponentInChildren<Animator>(Inactive::Include);
    SpecificNpcLinks = GetComponentInChildren<SpecificNPCLinks>(Inactive::Include);
    StatusNpc = GetComponentInChildren<BaseStatusNPC>(Inactive::Include);
    WaterSensor = GetComponentInChildren<Game::WaterSensor>(Inactive::Include);
}

void BaseNPC::OnLinked()
{
    // The animator serves as the mark that links are already filled, so links set beforehand are
    // not overwritten.
    if (NPCAnimator)
        return;
    AutoSearchLinks();
    // Must follow the search above, which is what finds SpecificNpcLinks and StatusNpc.
    if (SpecificNpcLinks)
        SpecificNpcLinks->AutoSearchLinks();
    if (const Ref<HumanoidStatusNPC> status = StatusNpc.As<HumanoidStatusNPC>())
        status->SetupInChildrenDamageReciever();
}

void BaseNPC::SlowUpdate()
{
    // Counts down the grace period set in Init. Nothing here rearms it, so once it runs out, later
    // slow updates go straight to the checks below.
    if (toCheckSectorTimer > 0) {
        toCheckSectorTimer -= slowUpdateProc.DeltaTime();
        return;
    }
    if (!SectorManager::HasInstance())
        return;
    if (!SectorManager::Instance()->IsInActiveSector(Position())) {
        if (PoolManager::HasInstance())
            PoolManager::Instance()->ReturnToPool(GetObject());
        // Leaving here keeps the metro check from returning the same object to the pool a second
        // time.
        return;
    }
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (interactions && interactions->IsPlayerInMetro() && PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(GetObject());
}

void HumanoidNPC::Describe(TypeInfo<HumanoidNPC>& type)
{
    type.Method("Smash", &HumanoidNPC::Smash);
}

void HumanoidNPC::Smash()
{
    // With no controller the call is dropped quietly, while a controller of another class is
    // reported as an error.
    if (!currentNpcController)
        return;
    if (!currentNpcController.As<SmartHumanoidController>())
        Fail("Smash needs a Smart controller, not {}", currentNpcController->GetObject().Name());
    const Ref<SmartHumanoidController> smart = currentNpcController.As<SmartHumanoidController>();
    // The NPC's status is passed as owner of the blast, and its own object as the one to ignore.
    if (smart->AnimationController)
        smart->AnimationController->Smash(StatusNpc, {GetObject()});
}

void BaseControllerNPC::Describe(TypeInfo<BaseControllerNPC>& type)
{
    type.Field("AnimatorWithController", &BaseControllerNPC::AnimatorWithController)
        .Property("IsInited", &BaseControllerNPC::isInited);
}

void BaseControllerNPC::Init(Ref<BaseNPC> controlledNPC)
{
    CurrentControlledNpc = controlledNPC;
    isInited = true;
    // A controller without a graph leaves the NPC's current one running; DeInit does not put the
    // previous graph back.
    if (AnimatorWithController && controlledNPC && controlledNPC->NPCAnimator)
        controlledNPC->NPCAnimator->SetGraph(AnimatorWithController);
}

void BaseControllerNPC::DeInit()
{
    CurrentControlledNpc = nullptr;
    isInited = false;
}

void SpecificNPCLinks::Describe(TypeInfo<SpecificNPCLinks>& type)
{
    type.Field("Hips", &SpecificNPCLinks::Hips)
        .Field("Head", &SpecificNPCLinks::Head)
        .Field("LeftHand", &SpecificNPCLinks::LeftHand)
        .Field("RightHand", &SpecificNPCLinks::RightHand)
        .Field("ModelColliders", &SpecificNPCLinks::ModelColliders)
        .Field("UsingWeapons", &SpecificNPCLinks::UsingWeapons)
        .Field("SmartActionType", &SpecificNPCLinks::SmartActionType)
        .Field("SmartSprintTime", &SpecificNPCLinks::SmartSprintTime)
        .Method("AutoSearchLinks", &SpecificNPCLinks::AutoSearchLinks);
}

void SpecificNPCLinks::AutoSearchLinks()
{
    // The animator may sit on this object or on its direct parent. If neither has one, the bone
    // references keep their earlier values.
    Ref<Animator> animator = GetComponent<Animator>();
    if (!animator && GetObject().Parent())
        animator = GetObject().Parent()->GetComponent<Animator>();
    if (animator) {
        Hips = animator->Bone(HumanBone::Hips);
        Head = animator->Bone(HumanBone::Head);
        LeftHand = animator->Bone(HumanBone::LeftHand);
        RightHand = animator->Bone(HumanBone::RightHand);
    }
    // Cleared first so that a repeated search does not list colliders twice. Triggers are left out
    // because they are sensing volumes, not solid parts of the model.
    ModelColliders.clear();
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>(Inactive::Include))
        if (!collider->IsTrigger())
            ModelColliders.push_back(collider);
}

} // namespace Game
