#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/animation/condition.h"
#include "platform/animation/motion.h"
#include "platform/animation/state_behaviour.h"

#include <set>

namespace Platform {

/// The states that an animator moves between, shared by all who play it. The notation is in docs/animation.md.
class AnimatorGraph : public Asset {
public:
    struct Transition {
        int target = 0; ///< a state or a group of the same layer
        Condition when;
        std::optional<float> exit; ///< lengths of the state that must have been played
        float fade = 0;            ///< seconds
        float offset = 0;          ///< normalised time at which the target starts
        bool again = false;        ///< may lead back into the state it leaves
    };

    /// A state, or a group of states that is entered at the first member whose `entry` holds.
    struct State {
        bool IsGroup() const { return !members.empty(); }

        std::string name;
        int group = -1;
        std::vector<int> members;
        Condition entry;
        Motion motion;
        float speed = 1;
        int speedParameter = ParameterTable::none;
        Value::List behaviours;              ///< as written; each animator makes its own
        std::vector<Transition> transitions; ///< a group's hold for all its members
    };

    struct Layer {
        /// Negative when there is none of that name.
        int IndexOf(std::string_view stateName) const;

        std::vector<State> states; ///< the first is the group of all, which holds the any-state transitions
        int start = 0;
        float weight = 1;
        std::vector<std::string> mask; ///< it moves these objects and all below them; empty for everything
    };

    /// A graph whose only state plays `clip`.
    static std::unique_ptr<AnimatorGraph> Playing(AnimationClip& clip);

    const ParameterTable& Parameters() const { return parameters; }
    const std::vector<Layer>& Layers() const { return layers; }
    const std::vector<Ref<AnimationClip>>& Clips() const { return clips; }
    /// Whether some state plays that one of the clips mirrored.
    bool Mirrors(int clip) const { return mirroredClips.contains(clip); }

    /// Logs, once for each name, that code used a parameter which the graph lacks.
    void WarnOfMissing(ParameterId id);
    /// Logs, once for each name, that code raised as a trigger a parameter declared as something else.
    void CheckIsTrigger(ParameterId id);

private:
    friend class GraphReader;

    void Read(const Value& document, const Resolver& resolver) override;

    ParameterTable parameters;
    std::vector<Layer> layers;
    std::vector<Ref<AnimationClip>> clips;
    std::set<int> mirroredClips;
    std::set<int> reportedMissing;
    std::set<int> reportedNotTriggers;
};

} // namespace Platform
