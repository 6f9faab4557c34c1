#pragma once

#include "platform/animation/humanoid.h"
#include "platform/animation/parameters.h"
#include "platform/animation/state_behaviour.h"
#include "platform/scene/component.h"

namespace Platform {

class AnimationClip;
class AnimatorGraph;
class Playback;
class Rig;
struct Cue;
struct Travel;

/// What an animator's clips ask of its object in one advance, which covers `Time::Delta()`.
struct RootMotion {
    Vector3 deltaPosition; ///< in the world
    Vector3 velocity;      ///< in the world
    Quaternion rotation;   ///< the object's, after the clips' turn
};

/// A component that also derives from this moves the character in the animator's stead. It may be on the animator's
/// object or on an active one below, and is called while it is enabled, even when root motion is switched off.
class RootMotionHandler {
public:
    virtual ~RootMotionHandler() = default;
    virtual void OnRootMotion(const RootMotion& motion) = 0;
};

/// A component that also derives from this, placed like a `RootMotionHandler`, is asked for goals in every frame in
/// which a human skeleton is posed. All weights start at 0 each time.
class IkHandler {
public:
    virtual ~IkHandler() = default;
    virtual void OnIk(IkGoals& goals) = 0;
};

/// The clock that an animator advances by.
enum class AnimatorClock {
    Frame,
    Step,     ///< for one that moves a body; its poses are still drawn smoothly
    RealTime, ///< for screens: goes on while the game is paused
};

/// Plays a graph of clips on its object and those below it. Disabling it freezes it and leaves the objects alone.
/// Deactivating its object sends it back to the start states; parameters keep their values. See docs/animation.md.
class Animator : public Component {
public:
    static void Describe(TypeInfo<Animator>& type);

    Animator();
    ~Animator() override;

    /// A number that can stand for the parameter's name, and is quicker.
    static int Hash(std::string_view name) { return ParameterId(name).hash; }

    Ref<AnimatorGraph> Graph() const { return graph; }
    /// Resets the animator, as `Rebind` does. An empty graph stops it.
    void SetGraph(Ref<AnimatorGraph> newGraph);
    /// Whether it has something to play and its object is active.
    bool IsInitialized() const;
    /// Resets states and parameters, and finds the animated objects anew by their paths.
    void Rebind();

    // A parameter that the graph lacks reads as 0 and is warned of once. Without a graph these do nothing.

    void SetFloat(ParameterId id, float value);
    /// Moves towards `value`, lagging about `dampTime` seconds behind it.
    void SetFloat(ParameterId id, float value, float dampTime, float deltaTime);
    void SetInteger(ParameterId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetBool(ParameterId id, bool value) { SetFloat(id, value ? 1 : 0); }
    /// It stays set until a transition uses it. Set on a parameter the graph declares otherwise, nothing would ever
    /// clear it: that is logged as an error, once for each name.
    void SetTrigger(ParameterId id);
    void ResetTrigger(ParameterId id) { SetBool(id, false); }
    float GetFloat(ParameterId id) const;
    int GetInteger(ParameterId id) const { return RoundToInt(GetFloat(id)); }
    bool GetBool(ParameterId id) const { return GetFloat(id) != 0; }

    /// During a fade this is still the state being left.
    StateInfo CurrentState(int layer = 0) const;
    /// The state being faded to, or else the current one.
    StateInfo LatestState(int layer = 0) const;
    /// Goes to a state at the next advance, whatever the transitions say. Throws when there is none of that name.
    void Play(std::string_view state, float fadeSeconds = 0, int layer = 0);
    /// Has this animator alone play `replacement` wherever the graph has the clip of that name. Throws when it has
    /// none.
    void ReplaceClip(std::string_view clipName, Ref<AnimationClip> replacement);

    /// The object that holds the human skeleton; empty when there is none.
    Ref<Object> Avatar() const;
    /// Makes the animator pose the skeleton of `model` from now on, without changing what it plays.
    void SetAvatar(Ref<Object> model);
    /// Empty when the skeleton lacks that bone. Needs no graph.
    Ref<Object> Bone(HumanBone bone) const;

    float speed = 1;
    bool applyRootMotion = true;
    AnimatorClock clock = AnimatorClock::Frame;

private:
    friend class AnimationSystem;

    void OnEnable() override;
    void OnDisable() override;

    /// Both are made on first use. There is no playback without something to play.
    Playback* GetPlayback() const;
    Rig& GetRig() const;
    Rig& BoundRig();

    void Advance(float seconds);
    void NoticeParameters();
    /// False when game code reset the animator meanwhile, which voids the remaining cues.
    bool Deliver(const std::vector<Cue>& cues);
    void CallEvent(const std::string& method, const Value& argument);
    void MoveRoot(const Travel& travel, float seconds);
    void Pose();

    Ref<AnimatorGraph> graph;
    Ref<AnimationClip> clip; ///< played when there is no graph
    Ref<Object> avatar;

    mutable std::unique_ptr<AnimatorGraph> clipGraph;
    mutable std::unique_ptr<Playback> playback;
    mutable std::shared_ptr<Rig> rig;
    int resets = 0;
    bool isBound = false;
    bool isListed = false;
};

} // namespace Platform
