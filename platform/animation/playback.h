#pragma once

#include "platform/animation/animator_graph.h"

namespace Platform {

/// A call into game code that an advance asks for. Cues are delivered after it, when that code may do as it likes.
struct Cue {
    using Hook = void (StateBehaviour::*)(Animator&, const StateInfo&);

    const ClipEvent* event = nullptr; ///< if not this, then the three below
    std::shared_ptr<StateBehaviour> behaviour;
    Hook hook = nullptr;
    StateInfo state;
};

/// One clip's part in a layer's pose.
struct ClipSample {
    const AnimationClip* clip = nullptr;
    float time = 0; ///< seconds
    float weight = 0;
    bool mirror = false;
};

/// Where one animator is in its graph: parameter values, the states that are playing, and their clocks. It touches no
/// object and calls no game code.
class Playback {
public:
    explicit Playback(AnimatorGraph& graph);

    AnimatorGraph& Graph() const { return graph; }
    const std::vector<Ref<AnimationClip>>& Clips() const { return clips; }
    void ReplaceClip(std::string_view name, AnimationClip& replacement);
    bool HasRootMotion() const;

    float Get(ParameterId id) const;
    void Set(ParameterId id, float value);
    /// Whether a parameter has changed since transitions were last tried.
    bool HasNews() const { return hasNews; }

    /// Back to the start states, keeping the parameters.
    void Rewind();
    void Request(std::string_view state, float fade, int layer);
    /// Plays on and then tries the transitions. Returns the first layer's travel.
    Travel Advance(float seconds, std::vector<Cue>& cues);
    void TryTransitions(std::vector<Cue>& cues);

    StateInfo Current(int layer) const;
    StateInfo Latest(int layer) const;
    /// What a layer shows, `share` of the way through the last advance.
    void Sample(int layer, float share, std::vector<ClipSample>& samples) const;

private:
    using Transition = AnimatorGraph::Transition;

    /// An event that one clip of a blend has called, so that the others do not call it again in that lap.
    struct CalledEvent {
        std::string_view call;
        int occurrence = 0;
        int lap = 0;

        bool operator==(const CalledEvent&) const = default;
    };

    /// One stay in a state. Times are in lengths of the state.
    struct Visit {
        int state = 0;
        double time = 0;
        double previousTime = 0;
        double played = 0; ///< in either direction
        double previouslyPlayed = 0;
        float fade = 0;         ///< seconds that it takes to fade in
        float age = 0;          ///< seconds
        bool isFresh = true;    ///< has not moved yet
        bool hasExited = false; ///< as far as its behaviours know
        std::vector<WeightedClip> mix;
        std::vector<CalledEvent> called;

        float FadedIn() const { return age >= fade ? 1 : age / fade; }
    };

    struct Layer {
        const AnimatorGraph::Layer* plan = nullptr;
        int index = 0;
        bool hasBegun = false;
        std::vector<Visit> visits; ///< oldest first; all but the last are fading out
        std::optional<Transition> request;
        std::unordered_map<int, std::vector<std::shared_ptr<StateBehaviour>>> behaviours; ///< by state
    };

    const AnimationClip& ClipOf(const ClipUse& use) const { return *clips[use.clip]; }
    const Layer& LayerAt(int index) const;
    float SpeedOf(const AnimatorGraph::State& state) const;
    bool Loops(const Visit& visit) const;
    StateInfo Describe(const Layer& layer, const Visit& visit) const;

    void Begin(Layer& layer, std::vector<Cue>& cues);
    Visit StartVisit(const Layer& layer, int state, float offset) const;
    void Move(const Layer& layer, Visit& visit, float seconds) const;
    Travel TravelOf(const Visit& visit) const;
    void CueEvents(Visit& visit, std::vector<Cue>& cues) const;
    void CueBehaviours(Layer& layer, Visit& visit, Cue::Hook hook, std::vector<Cue>& cues);
    void EndFades(Layer& layer, std::vector<Cue>& cues);

    bool TryFrom(Layer& layer, int state, std::vector<Cue>& cues);
    bool Try(Layer& layer, const Transition& transition, std::vector<Cue>& cues);
    bool IsDue(const Transition& transition, const Visit& visit) const;
    std::optional<int> StateBehind(const Layer& layer, int target) const;

    AnimatorGraph& graph;
    std::vector<Ref<AnimationClip>> clips; ///< the graph's, but for replacements
    std::vector<float> values;
    std::vector<Layer> layers;
    bool hasNews = false;
};

} // namespace Platform
