#pragma once

#include "core/pools/initable.h"
#include "core/timing/slow_update_proc.h"

namespace Platform {
class Animator;
class AnimatorGraph;
class RigidBody;
} // namespace Platform

namespace Game {

class BaseControllerNPC;
class BaseStatusNPC;
class WaterSensor;
class HitEntity;
class SpecificNPCLinks;
class TalkingObject;
enum class PhraseType;

/// The pooled root of every non-player character. It holds no behaviour of its own: it runs exactly one controller at
/// a time, taken from the pools and hung under it, and swaps it for another when something disturbs it. It goes back
/// to its pool once it leaves the active sectors or the player takes the metro.
class BaseNPC : public Component, public IInitable {
public:
    enum class NPCControllerType { None = -1, Simple = 0, Smart = 1, Pedestrian = 2 };

    struct NPCControllerLink {
        static void Describe(TypeInfo<NPCControllerLink>& type);

        NPCControllerType ControllerType = NPCControllerType::Simple;
        Ref<BaseControllerNPC> Controller;
    };

    static constexpr int ToCheckSectorTime = 1;

    static void Describe(TypeInfo<BaseNPC>& type);

    /// A Friendly disturber changes nothing; any other turns the NPC Smart against it.
    virtual void OnAlarm(Ref<HitEntity> disturber);
    void Init() override;
    void DeInit() override;
    void ChangeController(NPCControllerType newControllerType);
    /// Throws when no controller of that type is linked; the old one is gone by then.
    virtual void ChangeController(NPCControllerType newControllerType, Ref<BaseControllerNPC>& controller);
    void DeInitCurrentController();
    void TryTalk(PhraseType type);
    /// Authoring: fills the references from the NPC's children.
    void AutoSearchLinks();

    Ref<BaseControllerNPC> CurrentController() const { return currentNpcController; }
    NPCControllerType CurrentControllerType() const { return currentControllerType; }

    std::vector<NPCControllerLink> Controllers;
    NPCControllerType QuietControllerType = NPCControllerType::Simple;
    Ref<RigidBody> NPCRigidbody;
    Ref<Animator> NPCAnimator;
    Ref<Object> RootModel;
    Ref<Game::SpecificNPCLinks> SpecificNpcLinks;
    Ref<BaseStatusNPC> StatusNpc;
    Ref<TalkingObject> NPCPhrases;
    Ref<Game::WaterSensor> WaterSensor;

    Ref<BaseControllerNPC> currentNpcController;

protected:
    /// A template fills in its links from its own children as it loads; its copies take them along.
    void OnLinked() override;
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

private:
    void InitController(const Ref<BaseControllerNPC>& prefab);
    void SlowUpdate();

    NPCControllerType currentControllerType = NPCControllerType::None;
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 1};
    float toCheckSectorTimer = 0;
};

/// A person, a robot or anything else with a humanoid body.
class HumanoidNPC : public BaseNPC {
public:
    static void Describe(TypeInfo<HumanoidNPC>& type);

    /// Bound to the smash clip of the robot.
    void Smash();
};

/// One behaviour of an NPC, pooled apart and swapped as a whole.
class BaseControllerNPC : public Component {
public:
    static void Describe(TypeInfo<BaseControllerNPC>& type);

    virtual void Init(Ref<BaseNPC> controlledNPC);
    virtual void DeInit();
    bool IsInited() const { return isInited; }

    Ref<AnimatorGraph> AnimatorWithController; ///< optional: it replaces the NPC's graph at `Init`
    Ref<BaseNPC> CurrentControlledNpc;

protected:
    bool isInited = false;
};

} // namespace Game
