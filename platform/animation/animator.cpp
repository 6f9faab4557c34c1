/*
 * Keeps a list of enabled animators and runs it from two phase hooks: one for each fixed step, one
 * for each frame. In both, an animator on the matching clock advances its playback, while the
 * others at most react to changed parameters; the frame phase then poses them. An advance first
 * collects cues, then delivers them to game code, and moves the object only if that code neither
 * reset nor disabled the animator. Playback and rig are made on demand, and a rig must be bound to
 * the playback before it can write a pose.
 */
#include "platform/animation/animator.h"

#include "platform/animation/rig.h"
#include "platform/base/guard.h"
#include "platform/base/immortal.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/frame.h"

namespace Platform {

REGISTER_CLASS(Animator, Component);

/// Runs the enabled animators, in the order in which they were first enabled.
class AnimationSystem {
public:
    static void Add(Animator& animator)
    {
        // The flag outlives a disable until the next sweep in Frame, so an animator switched off
        // and on within one frame is not listed twice.
        if (!std::exchange(animator.isListed, true))
            Immortal<AnimationSystem>().animators.push_back(animator);
    }

    static void Step()
    {
        ForEach([](Animator& animator) {
            if (animator.clock == AnimatorClock::Step)
                animator.Advance(Time::step);
            else
                animator.NoticeParameters();
        });
    }

    static void Frame()
    {
        // After a load of 3 seconds, for example, such an animator advances by 0.1 instead of
        // jumping to the end of its clip.
        static constexpr float longestRealFrame = 0.1f; // a screen that opens after a load still shows its animation
        // While Time::Delta() is 0, animators on the other two clocks neither advance nor look at
        // their parameters, but they are still posed below.
        ForEach([](Animator& animator) {
            if (animator.clock == AnimatorClock::RealTime)
                animator.Advance(std::min(Time::UnscaledDelta(), longestRealFrame));
            else if (Time::Delta() > 0 && animator.clock == AnimatorClock::Frame)
                animator.Advance(Time::Delta());
            else if (Time::Delta() > 0)
                animator.NoticeParameters();
            // Asked again because the advance may have called events or behaviours that disabled
            // this animator.
            if (animator.IsActiveAndEnabled())
                animator.Pose();
        });
        // The assignment inside the condition is intended: it clears the flag of each animator
        // that is dropped, so that Add can list it again. The sweep waits until the loop is over
        // because ForEach goes by index, and erasing would shift the rest.
        std::erase_if(Immortal<AnimationSystem>().animators, [](const Ref<Animator>& animator) {
            return !animator || !(animator->isListed = animator->IsActiveAndEnabled());
        });
    }

private:
    template <class Action>
    static void ForEach(Action action)
    {
        const std::vector<Ref<Animator>>& animators = Immortal<AnimationSystem>().animators;
        // An animator added during the pass lies within the size that is read anew, so it still
        // runs in this pass. The entry is copied because growing the vector would leave a
        // reference to it dangling.
        for (size_t index = 0; index < animators.size(); ++index) // game code may enable more meanwhile
            if (const Ref<Animator> animator = animators[index]; animator && animator->IsActiveAndEnabled())
                Guarded(animator, [&] { action(*animator); });
    }

    std::vector<Ref<Animator>> animators;
};

namespace {

const PhaseHook stepAnimators(Phase::StepAnimation, &AnimationSystem::Step);
const PhaseHook frameAnimators(Phase::Animation, &AnimationSystem::Frame);

/// Looks through `object` and the active ones below it. It leaves out the bones, which are many, and whatever has an
/// animator of its own, such as a driver in a vehicle.
template <class Handler>
void FindHandlers(const Object& object, const Object* skeleton, bool isTop, std::vector<Ref<Component>>& found)
{
    const size_t before = found.size();
    for (const auto& component : object.OwnedComponents()) {
        // The animator may come after handlers of the same object that were already collected, so
        // those are taken back too. Returning here also skips everything below that object. The
        // top object is exempt, since it carries the animator that is asking.
        if (!isTop && typeid(*component) == typeid(Animator))
            return found.resize(before);
        if (dynamic_cast<const Handler*>(component.get()))
            found.push_back(component.get());
    }
    for (const auto& child : object.OwnedChildren())
        if (child->IsActive() && child.get() != skeleton)
            FindHandlers<Handler>(*child, skeleton, false, found);
}

/// Returns whether there is any such handler, enabled or not.
template <class Handler, class Call>
bool CallHandlers(const Object& object, const Object* skeleton, Call call)
{
    // All handlers are collected before the first is called, as a handler may change the objects
    // being walked. Each is then checked again, since an earlier one may have destroyed or
    // disabled it.
    std::vector<Ref<Component>> handlers;
    FindHandlers<Handler>(object, skeleton, true, handlers);
    for (const Ref<Component>& handler : handlers)
        if (handler && handler->IsActiveAndEnabled())
            Guarded(handler, [&] { call(dynamic_cast<Handler&>(*handler)); });
    return !handlers.empty();
}

/// A simulated body is given the velocity, so that it still collides and falls.
void ApplyRootMotion(Object& object, const RootMotion& motion, bool turns)
{
    // A body under gravity keeps its own vertical speed: with a motion of (1, 0, 2) and a body
    // falling at -5, it gets (1, -5, 2). Kinematic bodies and objects without a body are moved
    // directly.
    const Ref<RigidBody> body = object.GetComponent<RigidBody>();
    if (body && !body->IsKinematic())
        body->SetVelocity(WithY(motion.velocity, body->UsesGravity() ? body->Velocity().y : motion.velocity.y));
    else if (motion.deltaPosition != Axis::zero)
        object.SetPosition(object.Position() + motion.deltaPosition);
    if (turns)
        object.SetRotation(motion.rotation);
}

} // namespace

void Animator::Describe(TypeInfo<Animator>& type)
{
    type.Field("graph", &Animator::graph)
        .Field("clip", &Animator::clip)
        .Field("avatar", &Animator::avatar)
        .Field("speed", &Animator::speed)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Field("clock", &Animator::clock)
        .Method("Rebind", &Animator::Rebind)
        .Method("Play", [](Animator& self, const std::string& state) { self.Play(state); })
        .Method("SetTrigger", [](Animator& self, const std::string& name) { self.SetTrigger(name); })
        .Method("SetBool", [](Animator& self, const std::string& name, bool value) { self.SetBool(name, value); })
        .Method("SetFloat", [](Animator& self, const std::string& name, float value) { self.SetFloat(name, value); })
        .Method("GetBool", [](Animator& self, const std::string& name) { return self.GetBool(name); })
        .Method("GetFloat", [](Animator& self, const std::string& name) { return self.GetFloat(name); })
        .Method("StateName", [](Animator& self, int layer) { return std::string(self.LatestState(layer).name); })
        .Property("State", [](Animator& self) { return std::string(self.LatestState().name); });
}

// Both are defined here because the header only declares the types that the unique_ptr members
// own, and destroying those needs their definitions.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable()
{
    AnimationSystem::Add(*this);
    if (rig)
        rig->Refresh();
}

void Animator::OnDisable()
{
    // An inactive object tells deactivation apart from a mere disabling of the component, which
    // must keep the playback where it is.
    if (playback && !GetObject().IsActive()) {
        playback->Rewind();
        // If a cue caused this, the changed count makes Deliver drop the cues that remain.
        ++resets;
    }
}

Playback* Animator::GetPlayback() const
{
    // A graph takes precedence over a clip. The wrapping graph is replaced only while no playback
    // made from the old one exists.
    if (!playback && !graph && clip)
        clipGraph = AnimatorGraph::Playing(*clip);
    if (!playback && (graph || clip))
        playback = std::make_unique<Playback>(graph ? *graph : *clipGraph);
    return playback.get();
}

Rig& Animator::GetRig() const
{
    if (!rig)
        rig = std::make_shared<Rig>(avatar ? *avatar : GetObject(), nullptr);
    return *rig;
}

Rig& Animator::BoundRig()
{
    // Binding happens once, and again only after SetAvatar or ReplaceClip has cleared the flag.
    if (!std::exchange(isBound, true) && GetPlayback())
        GetRig().Bind(*playback);
    return GetRig();
}

void Animator::SetGraph(Ref<AnimatorGraph> newGraph)
{
    graph = newGraph;
    // Otherwise an empty graph would fall back to the clip in GetPlayback and go on playing.
    clip = {};
    Rebind();
}

bool Animator::IsInitialized() const
{
    return (graph || clip) && GetObject().IsActive();
}

void Animator::Rebind()
{
    // The playback has to go first: SetAvatar binds at once, and thereby makes the new playback
    // that the new rig is bound to.
    playback.reset();
    ++resets;
    SetAvatar(avatar);
}

Ref<Object> Animator::Avatar() const
{
    if (avatar)
        return avatar;
    return Bone(HumanBone::Hips) ? Ref(GetObject()) : nullptr;
}

void Animator::SetAvatar(Ref<Object> model)
{
    avatar = model;
    // The old rig is handed to the new one's constructor, and stays alive until the assignment has
    // taken place.
    rig = std::make_shared<Rig>(avatar ? *avatar : GetObject(), rig.get());
    isBound = false;
    BoundRig(); // at once: the caller may be about to move the skeleton elsewhere
}

Ref<Object> Animator::Bone(HumanBone bone) const
{
    return GetRig().Body().Bone(bone);
}

void Animator::SetFloat(ParameterId id, float value)
{
    // Damping starts from the stored value, so a NaN let in here would spoil the damped calls
    // after it.
    if (!std::isfinite(value))
        return Log::Error("{}: the parameter \"{}\" cannot be {}", LogName(), id.Name(), value);
    if (GetPlayback())
        playback->Set(id, value);
}

void Animator::SetFloat(ParameterId id, float value, float dampTime, float deltaTime)
{
    // From 0 towards 10 with a dampTime of 0.1 and a deltaTime of 0.02, the share is 0.02 / 0.12,
    // which gives about 1.67. The share stays below 1 however long the frame, so it never
    // overshoots. Without damping the value is set directly, which also avoids 0 / 0.
    SetFloat(id, dampTime > 0 ? Lerp(GetFloat(id), value, deltaTime / (dampTime + deltaTime)) : value);
}

void Animator::SetTrigger(ParameterId id)
{
    if (graph)
        graph->CheckIsTrigger(id);
    SetBool(id, true);
}

float Animator::GetFloat(ParameterId id) const
{
    return GetPlayback() ? playback->Get(id) : 0;
}

StateInfo Animator::CurrentState(int layer) const
{
    return GetPlayback() ? playback->Current(layer) : StateInfo();
}

StateInfo Animator::LatestState(int layer) const
{
    return GetPlayback() ? playback->Latest(layer) : StateInfo();
}

void Animator::Play(std::string_view state, float fadeSeconds, int layer)
{
    if (!GetPlayback())
        Fail("there is no graph to play \"{}\" from", state);
    playback->Request(state, fadeSeconds, layer);
}

void Animator::ReplaceClip(std::string_view clipName, Ref<AnimationClip> replacement)
{
    if (!GetPlayback())
        Fail("there is no graph to replace \"{}\" in", clipName);
    playback->ReplaceClip(clipName, *replacement);
    // The rig was bound with the former clip, so the next BoundRig has to bind it again.
    isBound = false;
}

void Animator::Advance(float seconds)
{
    if (!GetPlayback())
        return;
    // The speed goes back to 1 while the message is made, so a bad value costs one advance and is
    // not reported in every frame.
    if (!std::isfinite(speed))
        Fail("the animator's speed was {}", std::exchange(speed, 1));

    std::vector<Cue> cues;
    // The playback only notes the cues. Delivering them afterwards lets game code call Rebind,
    // which destroys the playback, without doing so in the middle of its advance.
    const Travel travel = playback->Advance(seconds * speed, cues);
    // MoveRoot divides by seconds, which can be 0 on the real-time clock.
    if (Deliver(cues) && IsActiveAndEnabled() && seconds > 0)
        MoveRoot(travel, seconds);
}

/// Between two advances a parameter may change and change back; no transition should miss that.
void Animator::NoticeParameters()
{
    if (!playback || !playback->HasNews())
        return;
    std::vector<Cue> cues;
    playback->TryTransitions(cues);
    Deliver(cues);
}

bool Animator::Deliver(const std::vector<Cue>& cues)
{
    // Comparing counts also notices a reset that has already built a new playback, which a test
    // for null would miss.
    const int resetsBefore = resets;
    for (const Cue& cue : cues) {
        // A cue is either a clip's event, which names a method, or a hook of a state behaviour.
        // CallEvent guards each receiver itself, so only the hook is guarded here.
        if (cue.event)
            CallEvent(cue.event->call, cue.event->with);
        else
            Guarded(this, [&] { std::invoke(cue.hook, *cue.behaviour, *this, cue.state); });
        if (resets != resetsBefore)
            return false;
    }
    return true;
}

void Animator::CallEvent(const std::string& method, const Value& argument)
{
    const auto lacksMethod = [&](const Ref<Component>& component) { return !HasMethod(*component, method); };
    std::vector<Ref<Component>> receivers = GetComponents<Component>();
    // Objects below are searched only when no component on the animator's own object has the
    // method. If none there has it either, the event passes without a message.
    if (std::ranges::all_of(receivers, lacksMethod))
        receivers = GetComponentsInChildren<Component>();
    std::erase_if(receivers, lacksMethod);

    for (const Ref<Component>& receiver : receivers)
        Guarded(receiver, [&] { CallMethod(*receiver, method, {&argument, argument.IsNull() ? 0u : 1u}); });
}

void Animator::MoveRoot(const Travel& travel, float seconds)
{
    Rig& bound = BoundRig();
    const bool travels = bound.HasRootMotion();
    // A human skeleton goes on even without root motion in its clips, so that its handlers are
    // still called.
    if (!travels && !bound.Body().Bone(HumanBone::Hips))
        return;

    Object& self = GetObject();
    const Object* skeleton = bound.Skeleton().Get();
    // The offset is in the skeleton's units: 0.5 forward at a scale of 2 becomes 1 unit along the
    // object's forward, and over 0.1 seconds a velocity of 10. It uses the rotation from before
    // this advance's turn.
    const Vector3 delta = self.Rotation() * (travel.offset * (skeleton ? *skeleton : self).Scale());
    const RootMotion motion{delta, delta / seconds, self.Rotation() * Euler(0, travel.yaw, 0)};
    const bool isHandled = CallHandlers<RootMotionHandler>(
        self, skeleton, [&](RootMotionHandler& handler) { handler.OnRootMotion(motion); });
    // A handler that exists but is disabled also counts as handling, so the object then stays
    // where it is.
    if (!isHandled && applyRootMotion && travels)
        ApplyRootMotion(self, motion, travel.yaw != 0);
}

void Animator::Pose()
{
    if (!GetPlayback())
        return;
    BoundRig();
    const std::shared_ptr<Rig> posed = rig; // a setter or a handler may rebind the animator
    posed->Body().Relax();
    // On the step clock the pose is taken part of the way through a step, as frames fall between
    // steps; the others are drawn just where their advance left them.
    posed->Write(*playback, clock == AnimatorClock::Step ? Time::StepFraction() : 1);

    if (!posed->Body().Bone(HumanBone::Hips))
        return;
    // Goals start afresh in each frame and are applied after Write, since they bend the pose that
    // it has just written.
    IkGoals goals;
    if (CallHandlers<IkHandler>(GetObject(), posed->Skeleton().Get(), [&](IkHandler& handler) { handler.OnIk(goals); }))
        posed->Body().Reach(goals, GetObject().Rotation());
}

} // namespace Platform
