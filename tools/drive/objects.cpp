/*
 * Lets a script find, inspect, change, create and destroy the game's objects. `Query` turns a
 * search text into matches, which go to Lua as handles. A handle that comes back passes through
 * `TargetOf`, which insists on a living target, and `OwnerOf` then picks the object or component
 * that describes the wanted member. `get`, `set`, `call` and `is_method` share that lookup and so
 * agree on whose member a name means.
 */
#include "platform/base/text.h"
#include "platform/scene/component.h"
#include "platform/scene/scenes.h"
#include "tools/drive/natives.h"

#include <fmt/ranges.h>

namespace Drive {
namespace {

Tracked& TargetOf(const Value& handle)
{
    // A target can be destroyed while a script still holds its handle, so this is tested at each
    // use. `exists` reads the reference directly, since it has to answer for such handles without
    // throwing.
    const Ref<Tracked> target = handle.AsReference();
    if (!target)
        Fail("what this handle referred to has been destroyed");
    return *target;
}

/// Null for an asset.
Object* ObjectOf(Tracked& target)
{
    // A component leads to the object it sits on, and an object to itself.
    const auto* component = dynamic_cast<Component*>(&target);
    return component ? &component->GetObject() : dynamic_cast<Object*>(&target);
}

/// "Name", "Ancestor/Name" (with any objects in between), either of them followed by ":Class", or only ":Class".
class Query {
public:
    explicit Query(const std::string& text)
    {
        // "Menu/Play:Button" gives the names Menu and Play and the class Button. In ":Button" the
        // first half is empty, so `names` stays empty and objects of any name match.
        const std::vector<std::string> halves = Split(text, ':');
        if (!halves.front().empty())
            names = Split(halves.front(), '/');
        if (halves.size() > 1)
            className = Types::Named(halves.back()).Name();
    }

    /// Adds what matches at and below `object`, depth first.
    void Collect(Object& object, std::vector<Tracked*>& matches) const
    {
        if (MatchesPath(object))
            CollectOn(object, matches);
        // The search goes on below a match, so nested matches are found too, after the outer one.
        for (const auto& child : object.OwnedChildren())
            Collect(*child, matches);
    }

private:
    bool MatchesPath(const Object& object) const
    {
        if (names.empty())
            return true;
        if (object.Name() != names.back())
            return false;
        // The last name has matched the object itself. The others are matched from right to left
        // while climbing. For "A/C" and an object A/B/C, C fits at once, B moves nothing and A
        // completes the path. With a single name nothing is left to match, and the loop does not
        // run.
        auto wanted = names.rbegin() + 1;
        // The step is 1 when the ancestor's name fits and 0 otherwise, so objects in between are
        // skipped.
        for (Ref<Object> above = object.Parent(); above && wanted != names.rend(); above = above->Parent())
            wanted += above->Name() == *wanted;
        return wanted == names.rend();
    }

    void CollectOn(Object& object, std::vector<Tracked*>& matches) const
    {
        // Without a class the object itself is the match. With one, its components are, so an
        // object with two fitting components adds two matches.
        if (className.empty()) {
            matches.push_back(&object);
            return;
        }
        for (const auto& component : object.OwnedComponents()) {
            // Components without a described type are passed over; derived classes count as the
            // class.
            if (const Type* type = Types::Of(*component); type && type->IsA(className))
                matches.push_back(component.get());
        }
    }

    // Outermost ancestor first; empty when the query sets no condition on names.
    std::vector<std::string> names;
    // Empty when objects are wanted and not components.
    std::string className;
};

/// Searches the scenes, or an object and all below it. Active matches come first.
Value FindAll(const Arguments& arguments)
{
    const Query query(arguments[0].AsText());
    std::vector<Tracked*> matches;
    // Without a second argument the search covers the roots of the scenes.
    if (arguments[1].IsNull()) {
        for (const Ref<Object>& root : Scenes::Roots())
            query.Collect(*root, matches);
    } else {
        query.Collect(RequireObject(arguments[1]), matches);
    }
    // The partition is stable, so active and inactive matches both keep their depth-first order.
    // Matches are objects or components, for which `ObjectOf` is not null.
    std::ranges::stable_partition(matches, [](Tracked* match) { return ObjectOf(*match)->IsActive(); });

    Value::List handles;
    for (Tracked* match : matches)
        handles.push_back(ToValue(*match));
    return handles;
}

/// Where a handle's members are looked for: its target, then that one's object and the object's components.
std::vector<Tracked*> MemberOwners(Tracked& target)
{
    std::vector<Tracked*> owners{&target};
    if (Object* object = ObjectOf(target)) {
        owners.push_back(object);
        for (const auto& component : object->OwnedComponents())
            owners.push_back(component.get());
        // The target is listed first and again among its object and components, and the later
        // entry goes. For component B on object O with A and B, the list B, O, A, B becomes B, O,
        // A.
        owners.erase(std::remove(owners.begin() + 1, owners.end(), &target), owners.end());
    }
    // Callers rely on this: they dereference `Types::Of` for the owners without a test.
    std::erase_if(owners, [](const Tracked* owner) { return !Types::Of(*owner); });
    return owners;
}

std::vector<std::string_view> ValueNames(const Type& type)
{
    std::vector<std::string_view> names;
    for (const Type::Field& field : type.Fields())
        names.push_back(field.name);
    for (const Type::Property& property : type.Properties())
        names.push_back(property.name);
    return names;
}

std::string ListMembers(const Type& type)
{
    std::string list = fmt::format("\n  {}: {}", type.Name(), fmt::join(ValueNames(type), " "));
    for (const Type::Method& method : type.Methods())
        list += fmt::format(" {}()", method.name);
    return list;
}

Tracked& OwnerOf(const Value& handle, const std::string& member)
{
    const std::vector<Tracked*> owners = MemberOwners(TargetOf(handle));
    // The first owner that describes the name wins, so the target's own member comes before one of
    // the same name on its object or on a sibling component.
    for (Tracked* owner : owners) {
        const Type& type = *Types::Of(*owner);
        if (type.FindField(member) || type.FindProperty(member) || type.FindMethod(member))
            return *owner;
    }
    // Reached when no owner fits. The message lists what could have been used, which helps with a
    // misspelt name.
    std::string known;
    for (const Tracked* owner : owners)
        known += ListMembers(*Types::Of(*owner));
    Fail("{} describes no \"{}\". It has:{}", TargetOf(handle).LogName(), member, known);
}

Value IsMethod(const Arguments& arguments)
{
    const std::string& name = arguments[1].AsText();
    const Type& type = *Types::Of(OwnerOf(arguments[0], name));
    // A name that is also a field or property counts as a value. An unknown name has already
    // thrown in `OwnerOf`.
    return !type.FindField(name) && !type.FindProperty(name);
}

Value Get(const Arguments& arguments)
{
    const std::string& name = arguments[1].AsText();
    return GetMember(OwnerOf(arguments[0], name), name);
}

void Set(const Arguments& arguments)
{
    const std::string& name = arguments[1].AsText();
    SetMember(OwnerOf(arguments[0], name), name, arguments[2]);
}

Value Call(const Arguments& arguments)
{
    const std::string& name = arguments[1].AsText();
    // The handle and the name come first, so the method's own arguments start at the third value.
    return CallMethod(OwnerOf(arguments[0], name), name, std::span(arguments.values).subspan(2));
}

Value ValueNamesOf(const Arguments& arguments)
{
    // Looks at the target's own class alone, unlike `get`. A target whose class is not described
    // gives an empty list.
    const Type* type = Types::Of(TargetOf(arguments[0]));
    const std::vector<std::string_view> names = type ? ValueNames(*type) : std::vector<std::string_view>();
    return Value::List(names.begin(), names.end());
}

void AppendTree(const Object& object, int depth, int deepest, std::string& text)
{
    std::vector<std::string> classes;
    for (const auto& component : object.OwnedComponents())
        classes.push_back(ClassName(typeid(*component)) + (component->IsEnabled() ? "" : " (off)"));
    // An empty text padded to twice the depth makes the indent: four spaces at depth 2. The mark
    // tells of the object's own switch, not of an inactive parent.
    text += fmt::format("{:{}}{}{}", "", 2 * depth, object.Name(), object.IsActiveSelf() ? "" : " (off)");
    if (!classes.empty())
        text += fmt::format("  [{}]", Join(classes, ", "));
    // At the deepest level the direct children are counted, not printed, as in "+3". A negative
    // `deepest` is not reached, so the whole tree is printed.
    if (depth == deepest && object.ChildCount() > 0) {
        text += fmt::format("  +{}\n", object.ChildCount());
        return;
    }
    text += '\n';
    for (const auto& child : object.OwnedChildren())
        AppendTree(*child, depth + 1, deepest, text);
}

Value Tree(const Arguments& arguments)
{
    std::string text;
    for (const Ref<Object>& top :
         arguments[0].IsNull() ? Scenes::Roots() : std::vector<Ref<Object>>{RequireObject(arguments[0])})
        AppendTree(*top, 0, arguments[1].AsInt(), text);
    return text;
}

Value LoadAsset(const Arguments& arguments)
{
    // Accepts an asset of any type; the second function supplies the word for what was wanted.
    const Wanted anything{[](const Tracked&) { return true; }, [] { return "asset"; }};
    return Assets::Resolve(arguments[0].AsText(), anything);
}

/// From a template's path or handle, or from a description as in a template file.
Value Spawn(const Arguments& arguments)
{
    const Value& source = arguments[0];
    // A description is built as it stands; the position and rotation arguments apply to templates
    // alone.
    if (source.IsTable())
        return ToValue(Scenes::Build(source));
    // What is not a text must be a handle. That of a component copies the object it sits on.
    const Ref<Object> original = source.IsText() ? Assets::Load<Object>(source.AsText()) : Ref(RequireObject(source));
    return ToValue(Instantiate(original, {.position = FromValue<std::optional<Vector3>>(arguments[1]),
                                          .rotation = FromValue<std::optional<Quaternion>>(arguments[2])}));
}

} // namespace

Object& RequireObject(const Value& handle)
{
    Object* object = ObjectOf(TargetOf(handle));
    // Reached for a living target that is neither object nor component, such as an asset.
    if (!object)
        Fail("{} is not an object", TargetOf(handle).LogName());
    return *object;
}

void DefineObjects(Interpreter& lua)
{
    lua.Define("find_all", FindAll);
    lua.Define("is_class", [](const Arguments& arguments) { return Types::Find(arguments[0].AsText()) != nullptr; });
    lua.Define("asset", LoadAsset);
    lua.Define("spawn", Spawn);
    // Given a component's handle, this destroys the whole object it sits on.
    lua.Define("destroy", [](const Arguments& arguments) { Destroy(Ref(RequireObject(arguments[0]))); });
    lua.Define("tree", Tree);

    lua.Define("exists", [](const Arguments& arguments) { return static_cast<bool>(arguments[0].AsReference()); });
    lua.Define("is_active", [](const Arguments& arguments) { return RequireObject(arguments[0]).IsActive(); });
    lua.Define("log_name", [](const Arguments& arguments) { return TargetOf(arguments[0]).LogName(); });
    lua.Define("is_method", IsMethod);
    lua.Define("get", Get);
    lua.Define("set", Set);
    lua.Define("call", Call);
    lua.Define("value_names", ValueNamesOf);

    lua.Define("scene", [](const Arguments&) { return Scenes::MainName(); });
    lua.Define("is_loaded", [](const Arguments& arguments) { return Scenes::IsLoaded(arguments[0].AsText()); });
    lua.Define("load_scene", [](const Arguments& arguments) { Scenes::Load(arguments[0].AsText()); });
}

} // namespace Drive
