/*
 * Stores camera parameters per mode and blends between modes over time. Params holds the tables as
 * loaded or edited, currParams the blended values in use, and oldParams a snapshot of them from
 * the moment a transition began. DeserializeText or SetModes fills Params, LoadDefault then seeds
 * the other two tables, SetCameraMode starts a transition, and each Update moves currParams toward
 * the current mode. Getters that take a mode read Params; of those without one, some read the
 * blended values and others the current mode's own. The JSON form wraps values in type tags, which
 * are added on saving and removed on loading.
 */
#include "camera/config/config.h"

#include "camera/rig/camera_instance.h"
#include "camera/utils/debug_tools.h"
#include "camera/utils/interpolation.h"
#include "core/profile/json_text.h"
#include "core/profile/stored_form.h"
#include "platform/device/application.h"

namespace Game {

namespace {

// .NET type names, written as they stand into the "$type" tags. Reading does not compare them:
// Untag only checks that a tag is text.
constexpr std::string_view tableType = "System.Collections.Generic.Dictionary`2[[System.String],[System.Object]]";
constexpr std::string_view listType = "System.Object[]";

/// Takes off the type tags that the game's JSON puts on every value held as a general object.
Value Untag(const Value& value)
{
    // Tags come in two shapes. A wrapped value such as {"$type": "System.Single", "$content": 0.5}
    // becomes plain 0.5, while a table that carries its "$type" among its own members just loses
    // that member. The recursion clears the levels below in the same way.
    if (value.IsTable()) {
        if (const Value* tag = value.Find("$type"); tag && tag->IsText()) {
            if (const Value* content = value.Find("$content"))
                return Untag(*content);
        }
        Value::Table table;
        for (const auto& [key, member] : value.AsTable())
            if (key != "$type")
                table[key] = Untag(member);
        return Value(std::move(table));
    }
    if (value.IsList()) {
        Value::List list;
        for (const Value& element : value.AsList())
            list.push_back(Untag(element));
        return Value(std::move(list));
    }
    return value;
}

// Makes the wrapped shape, for values that have no room for a tag of their own. TagTable makes the
// other one.
Value Tag(Value content, std::string_view typeName)
{
    Value::Table table;
    table["$content"] = std::move(content);
    table["$type"] = Value(std::string(typeName));
    return Value(std::move(table));
}

// The tag follows the kind of the value, so an integer and a float are told apart in the file.
// Whatever is not a bool, a text or an integer is written as a float.
Value TagElement(const Value& element)
{
    if (element.IsBool())
        return Tag(element, "System.Boolean");
    if (element.IsText())
        return Tag(element, "System.String");
    if (element.GetKind() == Value::Kind::Integer)
        return Tag(element, "System.Int32");
    // As the facade writes a single: to seven digits, so that 0.1 is saved as 0.1.
    return Tag(StoredForm<float>::Write(element.AsFloat()), "System.Single");
}

// Puts the tag among the members, so a mode or parameter called "$type" would be overwritten.
Value TagTable(Value::Table table)
{
    table["$type"] = Value(std::string(tableType));
    return Value(std::move(table));
}

// `count` includes the kind's name at index 0, which is why a range of three numbers asks for 4.
// It is a lower bound: surplus values are ignored.
const std::vector<Value>& Elements(const std::vector<Value>& values, size_t count, std::string_view kind)
{
    if (values.size() < count)
        Fail("a {} parameter needs {} values, not {}", kind, count, values.size());
    return values;
}

// The cast is unchecked. Interpolate and Set may only be given parameters of their own kind, and
// Update and CopyParams compare Type() before they call them.
template <class P>
const P& As(const Config::Param& p)
{
    return static_cast<const P&>(p);
}

} // namespace

// ---- Parameters ----

std::vector<Value> Config::RangeParam::Serialize() const
{
    return {Value("Range"), Value(value), Value(min), Value(max)};
}

void Config::RangeParam::Deserialize(const std::vector<Value>& values)
{
    Elements(values, 4, "Range");
    value = values[1].AsFloat();
    min = values[2].AsFloat();
    max = values[3].AsFloat();
}

// The limits are blended along with the value, so all three move together during a transition.
void Config::RangeParam::Interpolate(const Param& p0, const Param& p1, float t)
{
    const auto& a = As<RangeParam>(p0);
    const auto& b = As<RangeParam>(p1);
    value = Interpolation::LerpS2(a.value, b.value, t);
    min = Interpolation::LerpS2(a.min, b.min, t);
    max = Interpolation::LerpS2(a.max, b.max, t);
}

// Copies the limits as well as the value.
void Config::RangeParam::Set(const Param& p)
{
    const auto& other = As<RangeParam>(p);
    value = other.value;
    min = other.min;
    max = other.max;
}

std::shared_ptr<Config::Param> Config::RangeParam::Clone() const
{
    return std::make_shared<RangeParam>(*this);
}

std::vector<Value> Config::Vector3Param::Serialize() const
{
    return {Value("Vector3"), Value(value.x), Value(value.y), Value(value.z)};
}

void Config::Vector3Param::Deserialize(const std::vector<Value>& values)
{
    Elements(values, 4, "Vector3");
    value = {values[1].AsFloat(), values[2].AsFloat(), values[3].AsFloat()};
}

void Config::Vector3Param::Interpolate(const Param& p0, const Param& p1, float t)
{
    value = Interpolation::LerpS2(As<Vector3Param>(p0).value, As<Vector3Param>(p1).value, t);
}

void Config::Vector3Param::Set(const Param& p)
{
    value = As<Vector3Param>(p).value;
}

std::shared_ptr<Config::Param> Config::Vector3Param::Clone() const
{
    return std::make_shared<Vector3Param>(*this);
}

std::vector<Value> Config::Vector2Param::Serialize() const
{
    return {Value("Vector2"), Value(value.x), Value(value.y)};
}

void Config::Vector2Param::Deserialize(const std::vector<Value>& values)
{
    Elements(values, 3, "Vector2");
    value = {values[1].AsFloat(), values[2].AsFloat()};
}

void Config::Vector2Param::Interpolate(const Param& p0, const Param& p1, float t)
{
    value = Interpolation::LerpS2(As<Vector2Param>(p0).value, As<Vector2Param>(p1).value, t);
}

void Config::Vector2Param::Set(const Param& p)
{
    value = As<Vector2Param>(p).value;
}

std::shared_ptr<Config::Param> Config::Vector2Param::Clone() const
{
    return std::make_shared<Vector2Param>(*this);
}

std::vector<Value> Config::StringParam::Serialize() const
{
    return {Value("String"), Value(value)};
}

void Config::StringParam::Deserialize(const std::vector<Value>& values)
{
    Elements(values, 2, "String");
    value = values[1].AsText();
}

// A text has no halfway state, so the goal's value is taken at once, whatever `t` is. Bools and
// selections do the same.
void Config::StringParam::Interpolate(const Param&, const Param& p1, float)
{
    value = As<StringParam>(p1).value;
}

void Config::StringParam::Set(const Param& p)
{
    value = As<StringParam>(p).value;
}

std::shared_ptr<Config::Param> Config::StringParam::Clone() const
{
    return std::make_shared<StringParam>(*this);
}

std::vector<Value> Config::BoolParam::Serialize() const
{
    return {Value("Bool"), Value(value)};
}

void Config::BoolParam::Deserialize(const std::vector<Value>& values)
{
    Elements(values, 2, "Bool");
    // A number is accepted as well as a bool: 0 is false, anything else is true.
    value = values[1].IsBool() ? values[1].AsBool() : values[1].AsDouble() != 0;
}

void Config::BoolParam::Interpolate(const Param&, const Param& p1, float)
{
    value = As<BoolParam>(p1).value;
}

void Config::BoolParam::Set(const Param& p)
{
    value = As<BoolParam>(p).value;
}

std::shared_ptr<Config::Param> Config::BoolParam::Clone() const
{
    return std::make_shared<BoolParam>(*this);
}

// The options follow the index, so the list has no fixed length: index 1 of two options gives
// "Selection", 1, and the two names.
std::vector<Value> Config::SelectionParam::Serialize() const
{
    std::vector<Value> values{Value("Selection"), Value(index)};
    for (const std::string& option : value)
        values.emplace_back(option);
    return values;
}

// Only the kind and the index are required, and the list of options may be empty. The index is not
// compared with the options here; GetSelection does that when it reads.
void Config::SelectionParam::Deserialize(const std::vector<Value>& values)
{
    Elements(values, 2, "Selection");
    index = values[1].AsInt();
    value.clear();
    for (size_t i = 2; i < values.size(); ++i)
        value.push_back(values[i].AsText());
}

void Config::SelectionParam::Interpolate(const Param&, const Param& p1, float)
{
    index = As<SelectionParam>(p1).index;
}

// Only the index is taken over. The parameter keeps its own options, and the index then counts in
// that list.
void Config::SelectionParam::Set(const Param& p)
{
    index = As<SelectionParam>(p).index;
}

std::shared_ptr<Config::Param> Config::SelectionParam::Clone() const
{
    return std::make_shared<SelectionParam>(*this);
}

// Returns the first match, or -1 when the text is not an option.
int Config::SelectionParam::Find(std::string_view text) const
{
    const auto found = std::ranges::find(value, text);
    return found == value.end() ? -1 : static_cast<int>(found - value.begin());
}

// ---- The store ----

REGISTER_CLASS(Config, Component);

// GetFloat is overloaded, so the casts pick one version for each name: "GetFloat" reads a named
// mode, "GetBlended" the value in use during a transition.
void Config::Describe(TypeInfo<Config>& type)
{
    type.Field("ResourceAsset", &Config::ResourceAsset)
        .Field("WindowPos", &Config::WindowPos)
        .Field("WindowSize", &Config::WindowSize)
        .Property("CurrentMode", &Config::GetCurrentMode)
        .Method("SetCameraMode", &Config::SetCameraMode)
        .Method("GetFloat",
                static_cast<float (Config::*)(const std::string&, const std::string&) const>(&Config::GetFloat))
        .Method("GetBlended", static_cast<float (Config::*)(const std::string&) const>(&Config::GetFloat))
        .Method("SetFloat", &Config::SetFloat);
}

// Without a user folder the result is empty. DefaultConfigPath passes the emptiness on, and
// Deserialize takes an empty path to mean that the resource should be read.
std::string Config::ResourceDir()
{
    const std::string& folder = Application::Facts().userFolder;
    return folder.empty() ? std::string() : folder + "/Prefabs/Managers/GameCamera/Resources/Config/";
}

std::string Config::DefaultConfigPath() const
{
    const std::string folder = ResourceDir();
    return folder.empty() ? std::string() : folder + ConfigName() + ".json";
}

// Params has to be filled first; without a "Default" mode the tables stay empty, and Current then
// fails for any name. Since both are emptied beforehand, CopyParams clones into them, and later
// blending cannot write into Params. Both are needed, because Update skips a name that is missing
// from either.
void Config::LoadDefault()
{
    currentMode = "Default";
    transitionTime = 0;
    currParams = {};
    oldParams = {};
    if (const ParamTable* defaults = Params.Find(currentMode)) {
        CopyParams(*defaults, currParams);
        CopyParams(*defaults, oldParams);
    }
}

// If no such asset exists, the one already held is kept.
void Config::RefreshResourceAsset()
{
    const std::string name = std::string(ResourceDirRel) + ConfigName() + ".txt";
    if (Assets::Exists(name))
        ResourceAsset = Assets::Load<TextAsset>(name);
}

// The file comes first and the built-in resource is the fallback, looked up only if none is held
// yet. When neither gives a text, nothing changes and nothing is logged here.
void Config::Deserialize(const std::string& path)
{
    std::optional<std::string> text = path.empty() ? std::nullopt : IO::ReadTextFile(path);
    if (!text) {
        if (!ResourceAsset)
            RefreshResourceAsset();
        if (ResourceAsset)
            text = ResourceAsset->text;
    }
    if (text && !DeserializeText(*text))
        Log::Warning("The camera configuration {} holds no table of modes", ConfigName());
}

// Merges into what is already held: modes and parameters that the text does not mention stay as
// they were. Returns false only if the text cannot be parsed or is not a table; faulty parameters
// do not change the result.
bool Config::DeserializeText(std::string_view text)
{
    Value document;
    try {
        document = Untag(JsonText::Parse(text));
    } catch (const Error& error) {
        Log::Error("{}: {}", ConfigName(), error.what());
        return false;
    }
    if (!document.IsTable())
        return false;
    for (const auto& [key, entry] : document.AsTable()) {
        if (!entry.IsTable())
            continue;
        // This key is reserved for the transition times in seconds, so a mode with that name
        // cannot be loaded.
        if (key == "Transitions") {
            for (const auto& [mode, seconds] : entry.AsTable())
                if (seconds.IsNumber())
                    Transitions[mode] = seconds.AsFloat();
            continue;
        }
        if (!Params.Contains(key))
            Params[key] = ParamTable{};
        ParamTable& table = Params.At(key);
        for (const auto& [name, array] : entry.AsTable()) {
            // A faulty entry is reported and skipped; the rest of the file still applies.
            try {
                // A parameter is a list that starts with its kind, for instance "MinDistance":
                // ["Range", 1, 0, 5]. The failures raised here end up in the handler below, which
                // puts the parameter's name in front; hence their wording as the rest of a
                // sentence.
                if (!array.IsList() || array.AsList().empty())
                    Fail("is not a list of a kind and its values");
                const std::optional<ConfigValue> kind = ParseEnum<ConfigValue>(array.AsList()[0].AsText());
                if (!kind)
                    Fail("has the unknown kind \"{}\"", array.AsList()[0].AsText());
                ParamPtr param;
                switch (*kind) {
                case ConfigValue::Bool:
                    param = std::make_shared<BoolParam>();
                    break;
                case ConfigValue::Range:
                    param = std::make_shared<RangeParam>();
                    break;
                case ConfigValue::Vector3:
                    param = std::make_shared<Vector3Param>();
                    break;
                case ConfigValue::Vector2:
                    param = std::make_shared<Vector2Param>();
                    break;
                case ConfigValue::String:
                    param = std::make_shared<StringParam>();
                    break;
                case ConfigValue::Selection:
                    param = std::make_shared<SelectionParam>();
                    break;
                }
                param->Deserialize(array.AsList());
                // Stored only after its values were read, so a faulty entry leaves an earlier
                // parameter of that name in place.
                table[name] = param;
            } catch (const Error& error) {
                Log::Error("{}: the parameter {}/{} {}", ConfigName(), key, name, error.what());
            }
        }
    }
    return true;
}

// Mirrors what DeserializeText reads: modes, their parameters, and each parameter as a tagged list
// of tagged elements. The blended values are not saved, only Params and Transitions.
void Config::Serialize(const std::string& path) const
{
    Value::Table modes;
    for (const auto& [mode, table] : Params) {
        Value::Table parameters;
        for (const auto& [name, param] : table) {
            Value::List elements;
            for (const Value& element : param->Serialize())
                elements.push_back(TagElement(element));
            parameters[name] = Tag(Value(std::move(elements)), listType);
        }
        modes[mode] = TagTable(std::move(parameters));
    }
    // With a single mode there is nothing to change between, so the times are left out.
    if (Params.size() > 1) {
        Value::Table transitions;
        for (const auto& [mode, seconds] : Transitions)
            transitions[mode] = Tag(StoredForm<float>::Write(seconds), "System.Single");
        modes["Transitions"] = TagTable(std::move(transitions));
    }
    const std::string text = JsonText::Print(TagTable(std::move(modes)));
    if (text.empty())
        return;
    // Written beside it first, so that a write that fails half way leaves the earlier configuration as it was.
    const std::string draft = path + ".new";
    if (!IO::WriteTextFile(draft, text) || !IO::RenameFile(draft, IO::GetFileName(path))) {
        IO::DeleteFile(draft);
        Log::Error("Could not write the camera configuration {}", path);
    }
}

// Starts a transition and returns true; an unknown mode, or the one already current, changes
// nothing and returns false. The new values appear only as Update runs.
bool Config::SetCameraMode(const std::string& mode)
{
    if (!Params.Contains(mode) || mode == currentMode)
        return false;
    // Called before the change, so a callback that asks for the current mode still gets the one
    // being left.
    if (TransitionStartCallback)
        TransitionStartCallback(currentMode, mode);
    currentMode = mode;
    transitionTime = 0;
    // The snapshot is of the blended values, not of the old mode's own. A change of mode halfway
    // through a transition therefore goes on from what is in use at that moment instead of
    // jumping. CopyParams copies values, so the snapshot stays still while currParams moves on.
    CopyParams(currParams, oldParams);
    return true;
}

float Config::GetTransitionTime(const std::string& mode) const
{
    const float* seconds = Transitions.Find(mode);
    // A mode without a positive transition time is reached at once.
    if (!seconds || *seconds <= 0)
        return 1;
    // The share of the transition that has passed: 0.5 s into one of 2 s gives 0.25. It stays at 1
    // once the time is over.
    return std::min(transitionTime / *seconds, 1.0f);
}

// Blending goes on at `t` = 1 after the transition has ended, so that a value edited in Params
// still reaches currParams.
void Config::Update()
{
    transitionTime += Time::Delta();
    const ParamTable* target = Params.Find(currentMode);
    // If the current mode has been deleted there is no goal, and currParams keeps its last values.
    if (!target || Params.empty())
        return;
    const float t = GetTransitionTime(currentMode);
    // Reported only strictly between start and end, and before the blending, so the callback still
    // finds the previous step's values in currParams.
    if (t > 0 && t < 1 && TransitCallback)
        TransitCallback(currentMode, t);
    // The names come from the first mode, so a parameter which that mode lacks is not blended. A
    // name must also be in currParams, oldParams and the goal. The comparison of types guards the
    // unchecked casts in Interpolate: a parameter whose kind differs between modes keeps its
    // value.
    for (const auto& [name, first] : Params.begin()->second) {
        ParamPtr* current = currParams.Find(name);
        const ParamPtr* old = oldParams.Find(name);
        const ParamPtr* goal = target->Find(name);
        if (!current || !old || !goal || (*goal)->Type() != (*current)->Type())
            continue;
        (*current)->Interpolate(**old, **goal, t);
    }
}

// The new mode starts as a copy of "Default", with clones of its own, so editing it leaves
// "Default" alone. Nothing happens if the name is taken or there is no "Default".
void Config::AddMode(const std::string& name)
{
    if (Params.Contains(name) || !Params.Contains("Default"))
        return;
    ParamTable copy;
    CopyParams(Params.At("Default"), copy);
    Params[name] = std::move(copy);
    Transitions[name] = DefaultTransition;
}

// The current mode may be deleted too. Update then stops blending, while getters that read the
// current mode's own table fall back to their values for a missing parameter.
void Config::DeleteMode(const std::string& name)
{
    Params.Remove(name);
    Transitions.Remove(name);
    ModeIndex = 0;
}

void Config::EnableLiveGUI(bool on)
{
    enableLiveGUI = on;
    // The windows are drawn by one panel under the camera root, made when first wanted.
    if (on)
        CameraInstance::CreateInstance<CameraTuningPanel>("CameraTuning");
}

// Draws the control for one parameter and returns whether it was changed. Most kinds are edited
// through a local copy and stored by a setter, which replaces the object behind `param`; a range
// is edited in place, so its limits survive.
bool Config::ParamControl(const std::string& mode, const std::string& name, ParamPtr& param)
{
    // The part after ## tells apart controls with the same visible name, as a parameter usually
    // occurs in several modes.
    const std::string label = fmt::format("{}##{}{}", name, mode, ConfigName());
    switch (param->Type()) {
    case ConfigValue::Bool: {
        auto& flag = static_cast<BoolParam&>(*param);
        bool value = flag.value;
        if (!GUIUtils::Toggle(label, value))
            return false;
        SetBool(mode, name, value);
        return true;
    }
    case ConfigValue::Range: {
        auto& range = static_cast<RangeParam&>(*param);
        return GUIUtils::SliderEdit(label, range.min, range.max, range.value);
    }
    case ConfigValue::Vector3: {
        Platform::Vector3 value = static_cast<Vector3Param&>(*param).value;
        if (!GUIUtils::Vector3(label, value))
            return false;
        SetVector3(mode, name, value);
        return true;
    }
    case ConfigValue::Vector2: {
        Platform::Vector2 value = static_cast<Vector2Param&>(*param).value;
        if (!GUIUtils::Vector2(label, value))
            return false;
        SetVector2(mode, name, value);
        return true;
    }
    case ConfigValue::String: {
        std::string value = static_cast<StringParam&>(*param).value;
        if (!GUIUtils::String(label, value))
            return false;
        SetString(mode, name, value);
        return true;
    }
    case ConfigValue::Selection: {
        auto& selection = static_cast<SelectionParam&>(*param);
        int index = selection.index;
        if (!GUIUtils::Selection(label, selection.value, index))
            return false;
        SetSelection(mode, name, index);
        return true;
    }
    }
    return false;
}

void Config::GUIWindow()
{
    const Rect area{WindowPos.x, WindowPos.y, WindowSize.x, WindowSize.y};
    DebugGui::Window(ConfigName(), area, [this] {
        // "All" takes index 0, so index 1 is the first mode in Params.
        std::vector<std::string> choices{"All"};
        for (const auto& [mode, table] : Params)
            choices.push_back(mode);
        GUIUtils::Selection("Show modes", choices, modeIndex);
        // The number of modes can shrink while an index is held; one that no longer fits shows all
        // modes.
        const std::string shown =
            modeIndex > 0 && modeIndex < static_cast<int>(choices.size()) ? choices[modeIndex] : "All";
        for (auto& [mode, table] : Params) {
            if (shown != "All" && shown != mode)
                continue;
            GUIUtils::Separator(mode, 23);
            for (auto& [name, param] : table)
                if (ParamControl(mode, name, param))
                    break;
        }
        if (Params.size() <= 1)
            return;
        if (!showTransitions)
            GUIUtils::Separator("", 1);
        GUIUtils::Toggle("Show transitions##" + ConfigName(), showTransitions);
        if (!showTransitions)
            return;
        GUIUtils::Separator("Transitions", 23);
        for (auto& [mode, seconds] : Transitions)
            if (GUIUtils::SliderEdit(fmt::format("{}##transition{}", mode, ConfigName()), 0.0f, 2.0f, seconds))
                break;
    });
}

// Copies values and never shares a parameter between the tables. An entry of the same kind is set
// in place, while a missing one, or one of another kind, becomes a clone. Names that only `dst`
// has are left there.
void Config::CopyParams(const ParamTable& src, ParamTable& dst)
{
    for (const auto& [name, param] : src) {
        if (ParamPtr* existing = dst.Find(name); existing && (*existing)->Type() == param->Type())
            (*existing)->Set(*param);
        else
            dst[name] = param->Clone();
    }
}

// Null if either the mode or the parameter is missing, which lets the getters for a named mode
// fall back to a default.
const Config::Param* Config::Find(const std::string& mode, const std::string& name) const
{
    const ParamTable* table = Params.Find(mode);
    const ParamPtr* param = table ? table->Find(name) : nullptr;
    return param ? param->get() : nullptr;
}

Config::Param* Config::Find(const std::string& mode, const std::string& name)
{
    // Casting the const away is allowed here, because this overload is only called on an object
    // that is not const.
    return const_cast<Param*>(std::as_const(*this).Find(mode, name));
}

// Looks up the blended value. A missing name is an error here, not a null, so the callers only
// have to check the kind.
const Config::Param* Config::Current(const std::string& name) const
{
    const ParamPtr* param = currParams.Find(name);
    if (!param)
        Fail("{} has no camera parameter {}", ConfigName(), name);
    return param->get();
}

// Looks up the current mode's own value, the one a running transition is heading for. May be null.
const Config::Param* Config::Target(const std::string& name) const
{
    return Find(currentMode, name);
}

namespace {

// A checked cast: null for a missing parameter as well as for one of another kind, so callers
// treat both alike.
template <class P>
const P* Kind(const Config::Param* param, Config::ConfigValue kind)
{
    return param && param->Type() == kind ? static_cast<const P*>(param) : nullptr;
}

} // namespace

// A missing parameter reads as false.
bool Config::GetBool(const std::string& mode, const std::string& name) const
{
    const auto* param = Kind<BoolParam>(Find(mode, name), ConfigValue::Bool);
    return param && param->value;
}

// Reads the mode's own table, since a bool is not blended: it changes as soon as SetCameraMode
// returns.
bool Config::GetBool(const std::string& name) const
{
    return GetBool(currentMode, name);
}

// Returns -1 if there is no such range, which a caller cannot tell from a stored -1. The version
// without a mode fails instead.
float Config::GetFloat(const std::string& mode, const std::string& name) const
{
    const auto* param = Kind<RangeParam>(Find(mode, name), ConfigValue::Range);
    return param ? param->value : -1;
}

// The blended value, which moves during a transition. Compare GetFloatMin and GetFloatMax, which
// without a mode read the limits of the current mode directly.
float Config::GetFloat(const std::string& name) const
{
    const auto* param = Kind<RangeParam>(Current(name), ConfigValue::Range);
    if (!param)
        Fail("{} has no range {}", ConfigName(), name);
    return param->value;
}

float Config::GetFloatMin(const std::string& mode, const std::string& name) const
{
    const auto* param = Kind<RangeParam>(Find(mode, name), ConfigValue::Range);
    return param ? param->min : -1;
}

float Config::GetFloatMin(const std::string& name) const
{
    return GetFloatMin(currentMode, name);
}

float Config::GetFloatMax(const std::string& mode, const std::string& name) const
{
    const auto* param = Kind<RangeParam>(Find(mode, name), ConfigValue::Range);
    return param ? param->max : -1;
}

float Config::GetFloatMax(const std::string& name) const
{
    return GetFloatMax(currentMode, name);
}

// A missing vector reads as zero here, whereas the version without a mode fails.
Platform::Vector3 Config::GetVector3(const std::string& mode, const std::string& name) const
{
    const auto* param = Kind<Vector3Param>(Find(mode, name), ConfigValue::Vector3);
    return param ? param->value : Platform::Vector3(0);
}

Platform::Vector3 Config::GetVector3(const std::string& name) const
{
    const auto* param = Kind<Vector3Param>(Current(name), ConfigValue::Vector3);
    if (!param)
        Fail("{} has no 3-vector {}", ConfigName(), name);
    return param->value;
}

// Skips the blending: during a transition this is already the final value, while GetVector3 is
// still on its way there.
Platform::Vector3 Config::GetVector3Direct(const std::string& name) const
{
    const auto* param = Kind<Vector3Param>(Target(name), ConfigValue::Vector3);
    if (!param)
        Fail("{} has no 3-vector {}", ConfigName(), name);
    return param->value;
}

Platform::Vector2 Config::GetVector2(const std::string& mode, const std::string& name) const
{
    const auto* param = Kind<Vector2Param>(Find(mode, name), ConfigValue::Vector2);
    return param ? param->value : Platform::Vector2(0);
}

Platform::Vector2 Config::GetVector2(const std::string& name) const
{
    const auto* param = Kind<Vector2Param>(Current(name), ConfigValue::Vector2);
    if (!param)
        Fail("{} has no 2-vector {}", ConfigName(), name);
    return param->value;
}

std::optional<std::string> Config::GetString(const std::string& mode, const std::string& name) const
{
    const auto* param = Kind<StringParam>(Find(mode, name), ConfigValue::String);
    return param ? std::optional(param->value) : std::nullopt;
}

std::optional<std::string> Config::GetString(const std::string& name) const
{
    return GetString(currentMode, name);
}

// Returns the chosen option's text. An index outside the options gives no value, which covers
// indices that were loaded or set without a check.
std::optional<std::string> Config::GetSelection(const std::string& mode, const std::string& name) const
{
    const auto* param = Kind<SelectionParam>(Find(mode, name), ConfigValue::Selection);
    if (!param || param->index < 0 || param->index >= static_cast<int>(param->value.size()))
        return std::nullopt;
    return param->value[param->index];
}

std::optional<std::string> Config::GetSelection(const std::string& name) const
{
    return GetSelection(currentMode, name);
}

// Looks in the current mode's table, where GetBool reads. IsFloat and IsVector3 look in currParams
// instead, to match GetFloat and GetVector3.
bool Config::IsBool(const std::string& name) const
{
    return Kind<BoolParam>(Target(name), ConfigValue::Bool) != nullptr;
}

bool Config::IsFloat(const std::string& name) const
{
    const ParamPtr* param = currParams.Find(name);
    return param && (*param)->Type() == ConfigValue::Range;
}

bool Config::IsVector3(const std::string& name) const
{
    const ParamPtr* param = currParams.Find(name);
    return param && (*param)->Type() == ConfigValue::Vector3;
}

namespace {

// Puts a new parameter in place of the old one instead of writing into it, so a holder of the old
// pointer keeps the old value. It cannot add a parameter or change its kind: in either case the
// call does nothing. Only `value` is carried over, so it does not suit kinds with further fields.
template <class P>
void Replace(Config::ParamTable* table, const std::string& name, Config::ConfigValue kind, auto value)
{
    if (!table)
        return;
    Config::ParamPtr* param = table->Find(name);
    if (!param || (*param)->Type() != kind)
        return;
    auto replacement = std::make_shared<P>();
    replacement->value = value;
    *param = replacement;
}

} // namespace

void Config::SetBool(const std::string& mode, const std::string& name, bool value)
{
    Replace<BoolParam>(Params.Find(mode), name, ConfigValue::Bool, value);
}

// Written in place, because a range also holds its limits. The value is not clamped to them, and a
// missing range is ignored.
void Config::SetFloat(const std::string& mode, const std::string& name, float value)
{
    if (auto* param = const_cast<RangeParam*>(Kind<RangeParam>(Find(mode, name), ConfigValue::Range)))
        param->value = value;
}

void Config::SetVector3(const std::string& mode, const std::string& name, Platform::Vector3 value)
{
    Replace<Vector3Param>(Params.Find(mode), name, ConfigValue::Vector3, value);
}

void Config::SetVector2(const std::string& mode, const std::string& name, Platform::Vector2 value)
{
    Replace<Vector2Param>(Params.Find(mode), name, ConfigValue::Vector2, value);
}

void Config::SetString(const std::string& mode, const std::string& name, const std::string& value)
{
    Replace<StringParam>(Params.Find(mode), name, ConfigValue::String, value);
}

void Config::SetSelection(const std::string& mode, const std::string& name, int index)
{
    ParamTable* table = Params.Find(mode);
    ParamPtr* param = table ? table->Find(name) : nullptr;
    if (!param || (*param)->Type() != ConfigValue::Selection)
        return;
    // Starts from a copy of the old parameter to keep its options. The index is stored unchecked;
    // GetSelection gives no value for one out of range.
    auto replacement = std::make_shared<SelectionParam>(static_cast<const SelectionParam&>(**param));
    replacement->index = index;
    *param = replacement;
}

// Selects by text. An option that is not in the list leaves the selection as it is.
void Config::SetSelection(const std::string& mode, const std::string& name, const std::string& option)
{
    const auto* param = Kind<SelectionParam>(Find(mode, name), ConfigValue::Selection);
    if (!param)
        return;
    if (const int index = param->Find(option); index >= 0)
        SetSelection(mode, name, index);
}

// This and the functions below each return a new parameter, ready to be put into a table for
// SetModes. The value is not checked against the limits.
Config::ParamPtr Config::Range(float value, float min, float max)
{
    auto param = std::make_shared<RangeParam>();
    param->value = value;
    param->min = min;
    param->max = max;
    return param;
}

Config::ParamPtr Config::Bool(bool value)
{
    auto param = std::make_shared<BoolParam>();
    param->value = value;
    return param;
}

Config::ParamPtr Config::Vector3(Platform::Vector3 value)
{
    auto param = std::make_shared<Vector3Param>();
    param->value = value;
    return param;
}

Config::ParamPtr Config::Vector2(Platform::Vector2 value)
{
    auto param = std::make_shared<Vector2Param>();
    param->value = value;
    return param;
}

Config::ParamPtr Config::String(std::string value)
{
    auto param = std::make_shared<StringParam>();
    param->value = std::move(value);
    return param;
}

Config::ParamPtr Config::Selection(int index, std::vector<std::string> options)
{
    auto param = std::make_shared<SelectionParam>();
    param->index = index;
    param->value = std::move(options);
    return param;
}

// Replaces all modes and transition times; of two modes with the same name the later wins. The
// current mode and the blended tables are not touched, and Update does not add names to them, so
// LoadDefault has to follow before new parameters can be read as current.
void Config::SetModes(const std::vector<std::pair<std::string, ParamTable>>& modes)
{
    Params = {};
    Transitions = {};
    for (const auto& [name, table] : modes) {
        // Each mode holds its own parameters: a range changed in place must not reach the others.
        ParamTable own;
        for (const auto& [key, param] : table)
            own[key] = param->Clone();
        Params[name] = std::move(own);
        Transitions[name] = DefaultTransition;
    }
}

} // namespace Game
