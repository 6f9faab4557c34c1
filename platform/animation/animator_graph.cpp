/*
 * Turns the notation of a graph file into layers of states that refer to one another, to
 * parameters and to clips by number. Parameters are read first because conditions, speeds and
 * blends look them up; then the document itself is read as the first layer, followed by those
 * under "layers". Within a layer all states get their numbers before any transition is read, so a
 * transition may name a state further down. Input that breaks the notation is rejected at the
 * value concerned. The rest builds a graph around a single clip and reports misused parameters
 * once for each name.
 */
#include "platform/animation/animator_graph.h"

#include "platform/base/log.h"
#include "platform/base/text.h"

#include <algorithm>

namespace Platform {

REGISTER_CLASS(StateBehaviour, Tracked);
REGISTER_CLASS(AnimatorGraph, Asset);

namespace {

using Keys = std::initializer_list<std::string_view>;

const Keys graphKeys = {"type", "extends", "parameters", "clips", "replace", "fade", "layers"};
const Keys layerKeys = {"states", "any", "start", "weight", "mask"};
const Keys groupKeys = {"states", "when", "to", "speed", "behaviours"};
const Keys stateKeys = {"when", "to", "behaviours"};
const Keys motionKeys = {"clip", "blend", "of", "mirror", "speed", "offset"};
const Keys transitionKeys = {"when", "exit", "fade", "offset", "again"};

// Rejecting unknown keys makes a misspelt one, such as "fdae" for "fade", show at load instead of
// being ignored.
void AllowOnly(const Value& table, Keys keys, Keys moreKeys = {})
{
    for (const auto& [key, value] : table.AsTable())
        if (std::ranges::count(keys, key) + std::ranges::count(moreKeys, key) == 0)
            value.Reject("\"{}\" has no meaning here", key);
}

// The fallback stands in for an absent key only; a key that is present must convert to T.
template <class T>
T Optional(const Value& table, std::string_view key, T fallback)
{
    const Value* value = table.Find(key);
    return value ? FromValue<T>(*value) : fallback;
}

/// Most lists may be written as their only element.
Value::List Each(const Value* value)
{
    // Absent and null both give an empty list, so callers can loop without a check. A mask written
    // as "Spine" and one written as ["Spine"] read the same.
    if (!value || value->IsNull())
        return {};
    return value->IsList() ? value->AsList() : Value::List{*value};
}

// Values made up while reading take over the source of what they stand for, so that a rejection
// can still tell where it belongs.
Value At(const Value& place, Value value)
{
    value.source = place.source;
    return value;
}

/// Spells out the short form "x" of {key: "x"}.
Value Expand(const Value& value, const std::string& key)
{
    // A table is taken to be the long form already and comes back unchanged.
    if (value.IsTable())
        return value;
    Value table = At(value, Value::Table());
    table[key] = value;
    return table;
}

} // namespace

/// Turns the notation of a graph file into an `AnimatorGraph`.
class GraphReader {
public:
    GraphReader(AnimatorGraph& graph, const Value& document, const Resolver& resolver)
        : graph(graph), document(document), resolver(resolver)
    {
    }

    void Read()
    {
        // The top level also takes a layer's keys, because it doubles as the first layer.
        AllowOnly(document, graphKeys, layerKeys);
        if (const Value* parameters = document.Find("parameters"))
            for (const auto& [name, declaration] : parameters->AsTable())
                ReadParameter(name, declaration);

        ReadLayer(document);
        if (const Value* layers = document.Find("layers")) {
            for (const auto& [name, layer] : layers->AsTable()) {
                AllowOnly(layer, layerKeys);
                ReadLayer(layer);
            }
        }
    }

private:
    using State = AnimatorGraph::State;

    /// "float", "int", "bool" or "trigger", and perhaps a first value: "float 1".
    void ReadParameter(const std::string& name, const Value& declaration)
    {
        // The position in this array is cast to ParameterKind below, so the order must stay that
        // of the enumerators.
        static constexpr std::string_view kinds[] = {"float", "int", "bool", "trigger"};
        const std::vector<std::string> words = Split(declaration.AsText(), ' ');
        const auto kind = std::ranges::find(kinds, words.front());
        // "float" alone starts at 0, "bool true" at 1 and "float 2.5" at 2.5.
        const std::optional<float> initial = words.size() == 1 ? 0 : words[1] == "true" ? 1 : ParseFloat(words[1]);
        if (kind == std::end(kinds) || !initial || words.size() > 2)
            declaration.Reject("expected float, int, bool or trigger, and perhaps a first value");
        graph.parameters.Add(name, static_cast<ParameterKind>(kind - kinds), *initial);
    }

    int ParameterNamed(const Value& name) const
    {
        const int index = graph.parameters.IndexOf(name.AsText());
        if (index == ParameterTable::none)
            name.Reject("the graph has no parameter \"{}\"", name.AsText());
        return index;
    }

    Condition ReadCondition(const Value& table) const
    {
        // Without a "when" the condition is empty, which ReadTransitions relies on to choose the
        // default exit.
        const Value* when = table.Find("when");
        return when ? Condition(*when, graph.parameters) : Condition();
    }

    void ReadLayer(const Value& table)
    {
        // This pointer holds until the next layer is added, as the vector may then move. Each
        // layer is therefore read to its end first.
        layer = &graph.layers.emplace_back();
        layer->weight = Optional(table, "weight", 1.0f);
        for (const Value& name : Each(table.Find("mask")))
            layer->mask.push_back(name.AsText());

        // State 0 is the group that contains all others, and its transitions are those under
        // "any". From here on, ways gets one entry for each state added, so that both share their
        // indices.
        layer->states.emplace_back();
        ways = {table.Find("any")};
        ReadMembers(0, table.At("states"), {});
        for (int state = 0; state < std::ssize(ways); ++state)
            ReadTransitions(state);

        const Value* start = table.Find("start");
        // Without a "start" the search begins at the group of all and goes down to a plain state.
        // If state 1 is a group whose first member is state 2, naming that group gives 2. Entry
        // conditions play no part here. The loop ends because members always have higher numbers
        // than their group.
        layer->start = start ? StateNamed(start->AsText(), *start) : 0;
        while (layer->states[layer->start].IsGroup())
            layer->start = layer->states[layer->start].members.front();
    }

    int StateNamed(const std::string& name, const Value& place) const
    {
        const int index = layer->IndexOf(name);
        if (index < 0)
            place.Reject("the layer has no state \"{}\"", name);
        return index;
    }

    void ReadMembers(int group, const Value& members, const Value::List& behaviours)
    {
        for (const auto& [name, member] : members.AsTable())
            if (!member.IsNull()) // how a graph drops a state of the one it extends
                ReadState(group, name, member, behaviours);
        // A group is recognised by having members. One whose members were all dropped would pass
        // for a plain state, so it is rejected.
        if (!layer->states[group].IsGroup())
            members.Reject("there must be at least one state");
    }

    // The behaviours come by value: a state adds its own to those of its groups without passing
    // them on to its siblings.
    void ReadState(int group, const std::string& name, const Value& written, Value::List behaviours)
    {
        // Names must be unique in the whole layer, groups included, since transitions find their
        // targets by name alone.
        if (layer->IndexOf(name) >= 0)
            written.Reject("the layer already has a state \"{}\"", name);
        Value table = Expand(written, "clip");
        for (const Value& behaviour : Each(table.Find("behaviours"))) {
            behaviours.push_back(Expand(behaviour, "type"));
            FromValue<std::unique_ptr<StateBehaviour>>(behaviours.back()); // so that its faults show at load
        }

        State state{.name = name, .group = group, .entry = ReadCondition(table)};
        ReadSpeed(table, layer->states[group], state);
        // The expanded table is asked first because the written value may be a bare clip name,
        // which has no keys to look up.
        const Value* members = table.Find("states") ? written.Find("states") : nullptr;
        if (members) {
            AllowOnly(table, groupKeys);
        } else {
            AllowOnly(table, stateKeys, motionKeys);
            // A state that names no motion plays the clip of its own name: "Walk" with nothing but
            // transitions plays "Walk" from the library.
            if (!table.Find("clip") && !table.Find("blend") && document.Find("clips"))
                table["clip"] = At(written, name);
            // ReadSpeed has already taken the speed into account; left in place, a speed of 2
            // would count twice and play at 4.
            table["speed"] = 1; // the state's own speed may be a parameter, which a motion's cannot
            state.motion = ReadMotion(table, false);
            // Only plain states store behaviours. Those of a group reach its members through the
            // argument of ReadMembers.
            state.behaviours = behaviours;
        }

        // The state's number is its place in the vector. Groups are passed around by number
        // because adding a state may move the others in memory.
        const int index = static_cast<int>(layer->states.size());
        layer->states[group].members.push_back(index);
        layer->states.push_back(std::move(state));
        // This pointer is used after the local table is gone, so it must come from the document
        // and not from the expanded copy.
        ways.push_back(written.IsTable() ? written.Find("to") : nullptr);
        if (members)
            ReadMembers(index, *members, behaviours);
    }

    /// A number, a parameter or a list of both, on top of the group's.
    void ReadSpeed(const Value& table, const State& group, State& state) const
    {
        // Numbers multiply, while a parameter replaces the one inherited. In a group of speed 2, a
        // state with [1.5, "pace"] gets 3 and the parameter "pace".
        state.speed = group.speed;
        state.speedParameter = group.speedParameter;
        for (const Value& factor : Each(table.Find("speed"))) {
            if (factor.IsText())
                state.speedParameter = ParameterNamed(factor);
            else
                state.speed *= factor.AsFloat();
        }
    }

    Motion ReadMotion(const Value& table, bool mirror)
    {
        Motion motion;
        // Mirroring twice cancels out: a mirrored part of a mirrored blend plays as it was
        // recorded.
        motion.use = {.mirror = mirror != Optional(table, "mirror", false),
                      .speed = Optional(table, "speed", 1.0f),
                      .offset = Optional(table, "offset", 0.0f)};
        // A state's own motion arrives here with a speed of 1, so only a part of a blend can fail
        // this check.
        if (motion.use.speed == 0)
            table.Reject("a clip in a blend cannot have a speed of 0");
        if (table.Find("blend"))
            ReadBlend(table, motion);
        else if (const Value* clip = table.Find("clip"); clip && !clip->IsNull())
            motion.use.clip = AddClip(ReadClip(*clip));
        if (motion.use.mirror)
            graph.mirroredClips.insert(motion.use.clip);
        return motion;
    }

    void ReadBlend(const Value& table, Motion& blend)
    {
        for (const Value& axis : Each(table.Find("blend")))
            blend.axes.push_back(ParameterNamed(axis));
        if (blend.axes.empty() || blend.axes.size() > 2 || table.At("of").AsList().empty())
            table.Reject("a blend has one or two parameters and at least one part");

        for (const Value& entry : table.At("of").AsList()) {
            const Value::List& cells = entry.AsList();
            // A part lists its place and then its clip: [1.5, "Walk"] for one parameter, [0, 1,
            // "Walk"] for two.
            if (cells.size() != blend.axes.size() + 1)
                entry.Reject("expected {} number(s) and a clip", blend.axes.size());
            // The last cell may be a table with a "blend" of its own, so blends can be nested;
            // ReadMotion then comes back here.
            const Value partTable = Expand(cells.back(), "clip");
            AllowOnly(partTable, motionKeys);
            Motion& part = blend.parts.emplace_back(ReadMotion(partTable, blend.use.mirror));
            part.place = {cells[0].AsFloat(), blend.axes.size() == 2 ? cells[1].AsFloat() : 0};
        }
        // Parts written at 3, 0 and 1 end up as 0, 1, 3, and those at the same place keep the
        // order of the file. Places on two axes have no such order and are left as written.
        if (blend.axes.size() == 1)
            std::ranges::stable_sort(blend.parts, {}, [](const Motion& part) { return part.place.x; });
    }

    Ref<AnimationClip> ReadClip(const Value& written) const
    {
        const Value* replacements = document.Find("replace");
        // Names are matched as written, before the library is added. A replacement is not looked
        // up again, so two clips can be swapped by naming each for the other.
        const Value* replacement = replacements && written.IsText() ? replacements->Find(written.AsText()) : nullptr;
        Value clip = replacement ? *replacement : written;

        if (clip.IsTable()) {
            // The table is a copy, so filling in the type and the full name of "from" leaves the
            // document unchanged.
            clip["type"] = "AnimationClip";
            if (const Value* from = clip.Find("from"))
                clip["from"] = InLibrary(*from);
            return FromValue<Ref<AnimationClip>>(clip, resolver);
        }
        return FromValue<Ref<AnimationClip>>(InLibrary(clip), resolver);
    }

    /// A bare name means that clip of the graph's file of clips.
    Value InLibrary(const Value& name) const
    {
        // A name that starts with @ is already complete and needs no library.
        if (name.AsText().starts_with('@'))
            return name;
        const Value* library = document.Find("clips");
        if (!library)
            name.Reject("\"{}\" needs the graph to name its file of \"clips\"", name.AsText());
        // With clips of "anims/hero", the name "Walk" becomes "anims/hero#Walk"; with
        // "anims/hero/" it becomes "anims/hero/Walk".
        const bool isFolder = library->AsText().ends_with('/');
        return At(name, library->AsText() + (isFolder ? "" : "#") + name.AsText());
    }

    int AddClip(Ref<AnimationClip> clip)
    {
        // A clip used by several states is stored once, and its number is its place in the list.
        if (std::ranges::count(graph.clips, clip) == 0)
            graph.clips.push_back(clip);
        return static_cast<int>(std::ranges::find(graph.clips, clip) - graph.clips.begin());
    }

    void ReadTransitions(int index)
    {
        constexpr float usualFade = 0.15f;
        if (!ways[index])
            return;
        for (const auto& [targetName, rules] : ways[index]->AsTable()) {
            // A list gives several separate ways to the same target, and a null gives none.
            for (const Value& rule : Each(&rules)) {
                // A bare number is an exit time and anything else in short form is a condition:
                // 0.9 means {exit: 0.9}.
                const Value table = Expand(rule, rule.IsNumber() ? "exit" : "when");
                AllowOnly(table, transitionKeys);
                AnimatorGraph::Transition transition{.target = StateNamed(targetName, rule),
                                                     .when = ReadCondition(table)};
                // With neither condition nor exit, the state is played through once before it is
                // left. A condition without an exit does not wait for any length to be played.
                transition.exit =
                    Optional(table, "exit", transition.when.IsEmpty() ? std::optional(1.0f) : std::nullopt);
                // The transition's own fade comes first, then the graph's, then 0.15 seconds.
                transition.fade = Optional(table, "fade", Optional(document, "fade", usualFade));
                transition.offset = Optional(table, "offset", 0.0f);
                transition.again =
                    Optional(table, "again", transition.target == index && !layer->states[index].IsGroup());
                layer->states[index].transitions.push_back(std::move(transition));
            }
        }
    }

    AnimatorGraph& graph;
    const Value& document;
    const Resolver& resolver;
    AnimatorGraph::Layer* layer = nullptr;
    std::vector<const Value*> ways; ///< each state's transitions, read once all states have their numbers
};

int AnimatorGraph::Layer::IndexOf(std::string_view stateName) const
{
    const auto state = std::ranges::find(states, stateName, &State::name);
    return state == states.end() ? -1 : static_cast<int>(state - states.begin());
}

std::unique_ptr<AnimatorGraph> AnimatorGraph::Playing(AnimationClip& clip)
{
    // This follows the layout that GraphReader produces: state 0 is the group of all and state 1
    // its only member, which plays clip number 0.
    auto graph = std::make_unique<AnimatorGraph>();
    graph->clips = {clip};
    Layer& layer = graph->layers.emplace_back();
    layer.states.push_back({.members = {1}});
    layer.states.push_back({.name = clip.Name(), .group = 0, .motion = {.use = {.clip = 0}}});
    layer.start = 1;
    return graph;
}

void AnimatorGraph::WarnOfMissing(ParameterId id)
{
    // The insertion succeeds only the first time. As the graph is shared, that means once for all
    // its animators together, not once for each.
    if (reportedMissing.insert(id.hash).second)
        Log::Warning("{}: there is no animator parameter \"{}\"", LogName(), id.Name());
}

void AnimatorGraph::CheckIsTrigger(ParameterId id)
{
    const int index = parameters.IndexOf(id);
    // The insertion stands last so that only names which are really at fault are recorded. A
    // parameter the graph lacks is not reported here.
    if (index != ParameterTable::none && parameters.KindAt(index) != ParameterKind::Trigger &&
        reportedNotTriggers.insert(id.hash).second)
        Log::Error("{}: \"{}\" is raised as a trigger but is not declared one, so nothing clears it", LogName(),
                   id.Name());
}

void AnimatorGraph::Read(const Value& document, const Resolver& resolver)
{
    // The reader only refers to its arguments, so it must not outlive this call.
    GraphReader(*this, document, resolver).Read();
}

} // namespace Platform
