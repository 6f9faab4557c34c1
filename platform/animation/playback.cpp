/*
 * Runs the layers of an animator graph over time and collects events and behaviour hooks as cues
 * for the caller. A layer holds its visits to states, oldest first, with later ones fading in over
 * earlier ones; the constructor's Rewind sees to it that there is always one. Advance moves the
 * visits, sums up root motion, cues what they passed, drops those that are covered and then tries
 * transitions, which may add a visit. All layers share the parameter values. Sample reads the
 * visits as weighted clip samples without changing them.
 */
#include "platform/animation/playback.h"

#include <algorithm>

namespace Platform {

namespace {

/// Lengths of a state that one advance may cover: a bound on the work that a wild speed can cause.
constexpr double maxLaps = 1000;

/// A state's time as the time of one of its clips.
double LapsOf(const ClipUse& use, double stateTime)
{
    // A clip with negative speed starts at its end: without an offset, a state time of 0.25 is
    // 0.75 in the clip. The size of the speed is left to Move.
    return use.offset + (use.speed < 0 ? 1 - stateTime : stateTime);
}

/// Calls `pass` with each lap in which playing from `from` to `to` goes over `mark`. A mark at `from` counts only when
/// the state starts there, so that two advances never share one.
template <class Pass>
void ForEachPass(double mark, double from, double to, bool startsHere, bool loops, Pass pass)
{
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    // In a loop, going from 0.9 to 2.3 over the mark 0.25 tries laps 1 and 2, at 1.25 and 2.25.
    // Without a loop there is just lap 0.
    const int last = loops ? FloorToInt(high - mark) : 0;
    for (int lap = loops ? CeilToInt(low - mark) : 0; lap <= last; ++lap) {
        const double at = lap + mark;
        // In a loop the marks 0 and 1 meet at one point. On a forward start there, mark 1 belongs
        // to the lap before and is left out; on a backward start, mark 0 is.
        const bool isOpening = startsHere && (!loops || mark != (to > from ? 1 : 0));
        if (at >= low && at <= high && (at != from || isOpening))
            pass(lap, at);
    }
}

} // namespace

Playback::Playback(AnimatorGraph& graph)
    : graph(graph), clips(graph.Clips()), values(graph.Parameters().InitialValues())
{
    for (const AnimatorGraph::Layer& plan : graph.Layers())
        layers.push_back({.plan = &plan, .index = static_cast<int>(layers.size())});
    Rewind();
}

void Playback::ReplaceClip(std::string_view name, AnimationClip& replacement)
{
    const auto original = std::ranges::find(graph.Clips(), name, [](const auto& clip) { return clip->Name(); });
    if (original == graph.Clips().end())
        Fail("{} has no clip \"{}\"", graph.LogName(), name);
    // The name is sought among the graph's clips and the index used here, so a clip already
    // replaced is still found by its original name.
    clips[original - graph.Clips().begin()] = replacement;
}

bool Playback::HasRootMotion() const
{
    return std::ranges::any_of(clips, [](const auto& clip) { return clip->HasRootMotion(); });
}

float Playback::Get(ParameterId id) const
{
    const int index = graph.Parameters().IndexOf(id);
    if (index != ParameterTable::none)
        return values[index];
    graph.WarnOfMissing(id);
    return 0;
}

void Playback::Set(ParameterId id, float value)
{
    const int index = graph.Parameters().IndexOf(id);
    if (index == ParameterTable::none)
        return graph.WarnOfMissing(id);
    hasNews |= values[index] != value;
    values[index] = value;
}

void Playback::Rewind()
{
    for (Layer& layer : layers) {
        // The dropped visits get no exit cue. Clearing hasBegun makes the next Begin cue the
        // enter.
        layer.visits = {StartVisit(layer, layer.plan->start, 0)};
        layer.hasBegun = false;
        layer.request.reset();
    }
}

const Playback::Layer& Playback::LayerAt(int index) const
{
    if (index < 0 || index >= std::ssize(layers))
        Fail("{} has no layer {}", graph.LogName(), index);
    return layers[index];
}

void Playback::Request(std::string_view state, float fade, int layer)
{
    const int target = LayerAt(layer).plan->IndexOf(state);
    if (target < 0)
        Fail("{} has no state \"{}\"", graph.LogName(), state);
    // Waits for the next TryTransitions; a newer request for the same layer replaces it. `again`
    // lets it restart the state that is already playing.
    layers[layer].request = {.target = target, .fade = fade, .again = true};
}

StateInfo Playback::Current(int layer) const
{
    return Describe(LayerAt(layer), LayerAt(layer).visits.front());
}

StateInfo Playback::Latest(int layer) const
{
    return Describe(LayerAt(layer), LayerAt(layer).visits.back());
}

StateInfo Playback::Describe(const Layer& layer, const Visit& visit) const
{
    return {layer.plan->states[visit.state].name, static_cast<float>(visit.time),
            visit.mix.empty() ? 0 : ClipOf(visit.mix.front().use).Length(), layer.index};
}

float Playback::SpeedOf(const AnimatorGraph::State& state) const
{
    return state.speed * (state.speedParameter == ParameterTable::none ? 1 : values[state.speedParameter]);
}

bool Playback::Loops(const Visit& visit) const
{
    return std::ranges::any_of(visit.mix, [&](const WeightedClip& part) { return ClipOf(part.use).Loops(); });
}

Playback::Visit Playback::StartVisit(const Layer& layer, int state, float offset) const
{
    Visit visit{.state = state};
    layer.plan->states[state].motion.Mix(values, 1, visit.mix);
    // Playing backwards without a loop begins at the far end: an offset of 0.2 starts at time 0.8.
    // `played` measures progress in either direction, so it starts at 0.2 both ways.
    const bool startsAtEnd = SpeedOf(layer.plan->states[state]) < 0 && !Loops(visit);
    visit.time = visit.previousTime = startsAtEnd ? 1 - offset : offset;
    visit.played = visit.previouslyPlayed = offset;
    return visit;
}

void Playback::Begin(Layer& layer, std::vector<Cue>& cues)
{
    if (std::exchange(layer.hasBegun, true))
        return;
    // Started anew, because parameters may have changed since Rewind mixed the clips.
    layer.visits = {StartVisit(layer, layer.plan->start, 0)};
    CueBehaviours(layer, layer.visits.back(), &StateBehaviour::OnStateEnter, cues);
}

Travel Playback::Advance(float seconds, std::vector<Cue>& cues)
{
    Travel travel;
    for (Layer& layer : layers) {
        Begin(layer, cues);
        for (Visit& visit : layer.visits) {
            Move(layer, visit, seconds);
            if (layer.index == 0) {
                const Travel own = TravelOf(visit);
                // A visit takes its faded-in share and leaves the rest to those before it, the
                // same weighting that Sample uses.
                travel = {Lerp(travel.offset, own.offset, visit.FadedIn()), Lerp(travel.yaw, own.yaw, visit.FadedIn())};
            }
            CueEvents(visit, cues);
            CueBehaviours(layer, visit, &StateBehaviour::OnStateUpdate, cues);
        }
        EndFades(layer, cues);
    }
    TryTransitions(cues);
    return travel;
}

/// The clips of a blend keep in step: all go round at the weighted mean of their rates. (The mean of their
/// lengths would let a long idle clip drag a walk into slow motion.)
void Playback::Move(const Layer& layer, Visit& visit, float seconds) const
{
    const AnimatorGraph::State& state = layer.plan->states[visit.state];
    visit.mix.clear();
    state.motion.Mix(values, 1, visit.mix);
    // A state without clips goes through one lap a second at speed 1. Clips of 1 and 4 seconds at
    // half weight each give 0.5 + 0.125 = 0.625 laps a second.
    float rate = visit.mix.empty() ? 1 : 0;
    for (const auto& [use, weight] : visit.mix)
        rate += weight * std::abs(use.speed) / ClipOf(use).Length();

    const double laps = std::clamp<double>(seconds * SpeedOf(state) * rate, -maxLaps, maxLaps);
    // Without a loop, time runs on past the end. At 3.2, a step of -0.1 is first brought back to 1
    // and then lands on 0.9.
    if (laps != 0 && !Loops(visit)) // turning round takes effect at once, however long an end was held
        visit.time = laps > 0 ? std::max(visit.time, 0.0) : std::min(visit.time, 1.0);
    visit.previousTime = std::exchange(visit.time, visit.time + laps);
    visit.previouslyPlayed = std::exchange(visit.played, visit.played + std::abs(laps));
    visit.age += std::abs(seconds);
}

Travel Playback::TravelOf(const Visit& visit) const
{
    Travel travel;
    for (const auto& [use, weight] : visit.mix) {
        if (!ClipOf(use).HasRootMotion())
            continue;
        const Travel own = ClipOf(use).TravelBetween(LapsOf(use, visit.previousTime), LapsOf(use, visit.time));
        const float side = use.mirror ? -1 : 1;
        travel.offset += own.offset * Vector3(side, 1, 1) * weight;
        travel.yaw += own.yaw * side * weight;
    }
    return travel;
}

void Playback::CueEvents(Visit& visit, std::vector<Cue>& cues) const
{
    // A state that stands still keeps isFresh, so that a mark at its very start is still called
    // once it moves.
    if (visit.time == visit.previousTime)
        return;
    const bool startsHere = std::exchange(visit.isFresh, false);
    std::erase_if(visit.called, [&](const CalledEvent& old) { return std::abs(old.lap - visit.previousTime) > 2; });

    std::vector<std::pair<double, const ClipEvent*>> passed; // by how far into this advance
    for (const auto& [use, weight] : visit.mix) {
        const AnimationClip& clip = ClipOf(use);
        const double from = LapsOf(use, visit.previousTime);
        for (const ClipEvent& event : clip.Events()) {
            const auto pass = [&](int lap, double at) {
                // Clips of a blend may make the same call at different times in a lap. The first
                // such call of each clip counts as one, the second as another, and whichever clip
                // gets there first makes it. `called` outlives this advance because the other clip
                // may arrive in a later one.
                const auto occurrence = std::ranges::count(clip.Events().data(), &event, event.call, &ClipEvent::call);
                // A backwards clip's laps fall as the state's time rises; negated, they can be
                // compared with previousTime when old entries are erased.
                const CalledEvent called{event.call, static_cast<int>(occurrence), use.speed < 0 ? -lap : lap};
                if (std::ranges::count(visit.called, called) > 0)
                    return;
                visit.called.push_back(called);
                passed.emplace_back(std::abs(at - from), &event);
            };
            ForEachPass(event.time / clip.Length(), from, LapsOf(use, visit.time), startsHere, clip.Loops(), pass);
        }
    }
    // They were gathered clip by clip and have to be called in the order in which they were
    // passed.
    std::ranges::stable_sort(passed, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [distance, event] : passed)
        cues.push_back({.event = event});
}

void Playback::CueBehaviours(Layer& layer, Visit& visit, Cue::Hook hook, std::vector<Cue>& cues)
{
    const auto& described = layer.plan->states[visit.state].behaviours;
    if (described.empty() || visit.hasExited)
        return;
    // An exit is the last cue of a visit. One that Try has already exited may go on fading, but
    // stays silent.
    visit.hasExited = hook == &StateBehaviour::OnStateExit;

    auto& instances = layer.behaviours[visit.state];
    // Made at the state's first cue in this layer and kept, so later visits to the state use the
    // same instances.
    while (instances.size() < described.size())
        instances.push_back(FromValue<std::unique_ptr<StateBehaviour>>(described[instances.size()]));
    for (const auto& behaviour : instances)
        cues.push_back({.behaviour = behaviour, .hook = hook, .state = Describe(layer, visit)});
}

void Playback::EndFades(Layer& layer, std::vector<Cue>& cues)
{
    // Looks back from the newest visit for one that has fully faded in, since it hides those
    // before it. With A and B at 1 and C at 0.4, A exits and B stays under C.
    auto whole = std::prev(layer.visits.end());
    while (whole != layer.visits.begin() && whole->FadedIn() < 1)
        --whole;
    for (auto visit = layer.visits.begin(); visit != whole; ++visit)
        CueBehaviours(layer, *visit, &StateBehaviour::OnStateExit, cues);
    layer.visits.erase(layer.visits.begin(), whole);
}

void Playback::TryTransitions(std::vector<Cue>& cues)
{
    hasNews = false;
    for (Layer& layer : layers) {
        Begin(layer, cues);
        // A request stands in for the layer's own transitions and is used up even when it fails.
        // Layers go in order, so a trigger consumed by one is already cleared for the next.
        if (const auto request = std::exchange(layer.request, std::nullopt))
            Try(layer, *request, cues);
        else
            TryFrom(layer, layer.visits.back().state, cues);
    }
}

/// The outermost group's transitions come first.
bool Playback::TryFrom(Layer& layer, int state, std::vector<Cue>& cues)
{
    const AnimatorGraph::State& plan = layer.plan->states[state];
    // Both halves stop at the first transition taken, so a layer enters at most one state in a
    // call.
    return (plan.group >= 0 && TryFrom(layer, plan.group, cues)) ||
           std::ranges::any_of(plan.transitions, [&](const Transition& way) { return Try(layer, way, cues); });
}

bool Playback::IsDue(const Transition& transition, const Visit& visit) const
{
    if (!transition.exit)
        return true;
    // Such an exit stays due once it has been reached.
    if (*transition.exit > 1 || !Loops(visit))
        return visit.played >= *transition.exit;
    // In a loop the exit is due just in the advance that passes it, once more in each lap: for
    // 0.75, going from 0.7 to 0.8 is due, from 0.8 to 0.9 is not, and from 1.7 to 1.8 is again.
    return std::floor(visit.played - *transition.exit) > std::floor(visit.previouslyPlayed - *transition.exit);
}

std::optional<int> Playback::StateBehind(const Layer& layer, int target) const
{
    if (!layer.plan->states[target].IsGroup())
        return target;
    // The first member whose entry holds wins, unless it is a group that leads to no state; then
    // the search goes on.
    for (const int member : layer.plan->states[target].members)
        if (layer.plan->states[member].entry.Holds(values))
            if (const std::optional<int> state = StateBehind(layer, member))
                return state;
    return std::nullopt;
}

bool Playback::Try(Layer& layer, const Transition& transition, std::vector<Cue>& cues)
{
    if (!IsDue(transition, layer.visits.back()) || !transition.when.Holds(values))
        return false;
    const std::optional<int> state = StateBehind(layer, transition.target);
    if (!state || (*state == layer.visits.back().state && !transition.again))
        return false;

    // Done only once a state has been found, so a failed try leaves its triggers set. The loop
    // then climbs from that state to the target and clears the triggers of the entries on the way.
    transition.when.Consume(values);
    for (int member = *state; member != transition.target; member = layer.plan->states[member].group)
        layer.plan->states[member].entry.Consume(values);
    // An earlier visit to this state may still be fading. It exits before the new enter, as both
    // share the same behaviour instances.
    for (Visit& earlier : layer.visits)
        if (earlier.state == *state)
            CueBehaviours(layer, earlier, &StateBehaviour::OnStateExit, cues);

    layer.visits.push_back(StartVisit(layer, *state, transition.offset));
    layer.visits.back().fade = transition.fade;
    EndFades(layer, cues);
    CueBehaviours(layer, layer.visits.back(), &StateBehaviour::OnStateEnter, cues);
    // Advance has already cued its updates by now, so a new state gets its first one here.
    CueBehaviours(layer, layer.visits.back(), &StateBehaviour::OnStateUpdate, cues);
    return true;
}

void Playback::Sample(int layer, float share, std::vector<ClipSample>& samples) const
{
    samples.clear();
    float remaining = 1;
    // From the newest back, each visit takes its part of what remains: faded in by 0.5, 0.5 and 1,
    // they weigh 0.5, 0.25 and 0.25.
    for (auto visit = layers[layer].visits.rbegin(); visit != layers[layer].visits.rend(); ++visit) {
        // A share of 0 is the time before the latest advance, and 1 the time after it.
        const double time = std::lerp(visit->previousTime, visit->time, static_cast<double>(share));
        const float visitWeight = remaining * visit->FadedIn();
        remaining -= visitWeight;
        if (visitWeight > 0)
            for (const auto& [use, weight] : visit->mix)
                samples.push_back(
                    {&ClipOf(use), ClipOf(use).TimeAt(LapsOf(use, time)), weight * visitWeight, use.mirror});
    }
}

} // namespace Platform
