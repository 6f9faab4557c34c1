/*
 * Turns JSON descriptions of objects into Blueprints. Document reads each file once and keeps it;
 * an Expander then works through a description, expanding its template first, laying its own
 * members over the result and applying overrides last. Templates and includes lead back into
 * ExpandFile, so files nest, and a stack of open files stops them from going round in circles.
 * Parameters are replaced in a copy of the document, which leaves the kept one fit for the next
 * use.
 */
#include "platform/scene/blueprint.h"

#include "platform/base/immortal.h"
#include "platform/data/asset.h"
#include "platform/data/content_files.h"
#include "platform/scene/frame.h"

#include <map>

namespace Platform {
namespace {

constexpr std::array<std::string_view, 8> settingKeys{"place", "position",  "rotation", "scale",
                                                      "layer", "treeLayer", "tag",      "active"};

// Documents by file, as read and before arguments are filled in. A map keeps its elements in
// place, so a reference from Document stays good while nested templates add more files; only the
// clearing at Reset ends it.
struct Documents {
    std::map<std::string, Value> byFile;
};

const PhaseHook forgetDocuments(Phase::Reset, [] { Immortal<Documents>().byFile.clear(); });

template <class Visit>
void ForEachElement(Value& value, Visit visit)
{
    if (value.IsList())
        std::ranges::for_each(value.EditList(), visit);
    else if (value.IsTable())
        std::ranges::for_each(value.EditTable(), visit, &Value::Table::Entry::second);
}

// Marks a value and all within it as coming from one source.
void Stamp(Value& value, Source source)
{
    value.source = source;
    ForEachElement(value, [source](Value& element) { Stamp(element, source); });
}

const Value& Document(const std::string& file)
{
    auto& byFile = Immortal<Documents>().byFile;
    if (const auto found = byFile.find(file); found != byFile.end())
        return found->second;
    if (file.ends_with(".json"))
        return byFile.emplace(file, ContentFiles::ReadJson(file)).first->second;

    // Any other kind of file is loaded as an asset that describes its own objects. The result is
    // stamped with the file, as it was not read from JSON text.
    Value described = Assets::Load<Asset>(file)->DescribeObjects();
    Stamp(described, Source::InFile(file));
    return byFile.emplace(file, std::move(described)).first->second;
}

// The argument that "$speed" stands for is looked up as "speed". Null means that the value is no
// parameter or that no such argument exists; its text then stays as it is.
const Value* ArgumentFor(const Value& value, const Value& arguments)
{
    const bool isParameter = value.IsText() && value.AsText().starts_with('$');
    return isParameter ? arguments.Find(std::string_view(value.AsText()).substr(1)) : nullptr;
}

/// Replaces each "$name". A member whose argument is null is left out, so it keeps its default.
void Substitute(Value& value, const Value& arguments)
{
    if (const Value* argument = ArgumentFor(value, arguments)) {
        // The inserted argument is not searched in turn, so a "$name" inside it stays as text.
        value = *argument;
        return;
    }
    if (value.IsTable()) {
        // Keys are collected first because removing them during the loop would disturb the table
        // being walked. Only table members are left out; a null argument in a list stays there as
        // a null element.
        std::vector<std::string> omitted;
        for (const auto& [key, member] : value.AsTable()) {
            if (const Value* argument = ArgumentFor(member, arguments); argument && argument->IsNull())
                omitted.push_back(key);
        }
        for (const std::string& key : omitted)
            value.EditTable().Remove(key);
    }
    ForEachElement(value, [&](Value& element) { Substitute(element, arguments); });
}

Value WithArguments(Value document, const Value* given, const std::string& file)
{
    // The "parameters" table holds both the permitted names and their defaults. It is removed from
    // the document because Apply would reject it as an unknown key.
    Value arguments = document.Find("parameters") ? document.At("parameters") : Value::Table();
    document.EditTable().Remove("parameters");
    if (given) {
        for (const auto& [name, argument] : given->AsTable()) {
            if (!arguments.Find(name))
                argument.Reject("{} has no parameter \"{}\"", file, name);
            arguments[name] = argument;
        }
    }
    Substitute(document, arguments);
    return document;
}

Blueprint* FindChild(std::span<Blueprint> children, std::string_view name)
{
    const auto found =
        std::ranges::find_if(children, [&](const Blueprint& child) { return child.name.AsText() == name; });
    return found != children.end() ? &*found : nullptr;
}

Blueprint* FindDescendant(Blueprint& root, std::string_view name)
{
    // All direct children are tried before any of their descendants; after that the search goes
    // down one child at a time, so an earlier child's deep match wins over a later child's shallow
    // one.
    Blueprint* found = FindChild(root.children, name);
    for (auto child = root.children.begin(); !found && child != root.children.end(); ++child)
        found = FindDescendant(*child, name);
    return found;
}

// Walks one step of the path and recurses for the rest. "Body/#Hand/Ring" takes the child Body,
// then a Hand at any depth below it, then that one's child Ring. Null as soon as a step finds
// nothing.
Blueprint* Follow(Blueprint& root, std::string_view path)
{
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Blueprint* next = step.starts_with('#') ? FindDescendant(root, step.substr(1)) : FindChild(root.children, step);
    return next && slash != path.npos ? Follow(*next, path.substr(slash + 1)) : next;
}

class Expander {
public:
    Blueprint ExpandFile(const Value& path, const Value* arguments)
    {
        const std::string_view written = path.AsText();
        const std::string file = Assets::FileOf(written.substr(written.starts_with('@') ? 1 : 0));
        if (!ContentFiles::Exists(file))
            path.Reject("{}: no such file", file);
        // Only files still being expanded count, so two siblings may use the same template, but a
        // file cannot reach itself through its templates, children or includes.
        if (std::ranges::find(openFiles, file) != openFiles.end())
            path.Reject("{} includes itself", file);

        const Value& document = Document(file);
        Blueprint blueprint;
        openFiles.push_back(file);
        // Without arguments or parameters there is nothing to replace, and the copy of the
        // document is spared. Arguments for a file that declares no parameters still go through
        // WithArguments, to be rejected.
        if (arguments || document.Find("parameters"))
            Apply(blueprint, WithArguments(document, arguments, file));
        else
            Apply(blueprint, document);
        openFiles.pop_back();

        // Pools are keyed by name, so a template does not take over the name of the one it extends.
        if (!document.Find("name")) {
            // The name is the file's own without folder or ending: "props/red_box.json" gives
            // "red_box".
            const std::string fileName = file.substr(file.rfind('/') + 1);
            blueprint.name = fileName.substr(0, fileName.rfind('.'));
        }
        // A template has already added itself while it was expanded, so the list runs from the
        // innermost template to the outermost file.
        blueprint.topOf.push_back(Source::InFile(file).file);
        return blueprint;
    }

    void Apply(Blueprint& blueprint, const Value& description)
    {
        // The expanded template replaces the whole blueprint, so it must come before the other
        // members. An inherited child that is given a "template" therefore starts again from that
        // template.
        if (const Value* base = description.Find("template"))
            blueprint = ExpandFile(*base, description.Find("with"));
        else if (const Value* arguments = description.Find("with"))
            arguments->Reject("\"with\" needs a \"template\" beside it");

        for (const auto& [key, value] : description.AsTable()) {
            if (key == "name")
                Rename(blueprint, value);
            else if (key == "children")
                ApplyChildren(blueprint, value);
            else if (std::ranges::find(settingKeys, key) != settingKeys.end())
                blueprint.settings[key] = value;
            else if (NamesComponent(key))
                ApplyComponent(blueprint, key, value);
            else if (key != "template" && key != "with" && key != "overrides")
                value.Reject("an object has no \"{}\"", key);
        }

        // Last, whatever its place in the table, so that paths can also reach the children added
        // above.
        if (const Value* overrides = description.Find("overrides"))
            ApplyOverrides(blueprint, *overrides);
    }

private:
    /// Components are written in upper camel case, or as their class is spelt when it begins in lower case.
    static bool NamesComponent(const std::string& key)
    {
        if (key.empty())
            return false;
        // Taken as a component without looking up the class; only names in lower case are checked
        // against the registered types, with "#2" and the like cut off.
        if (std::isupper(static_cast<unsigned char>(key.front())))
            return true;
        const Type* type = Types::Find(std::string_view(key).substr(0, key.find('#')));
        return type && type->IsA("Component");
    }

    static void Rename(Blueprint& blueprint, const Value& name)
    {
        // Follow splits paths at "/", so a name containing one could not be reached.
        if (name.AsText().find_first_of("/:") != std::string::npos)
            name.Reject("a name cannot contain \"/\" or \":\"");
        blueprint.name = name;
    }

    static void ApplyComponent(Blueprint& blueprint, const std::string& key, const Value& fields)
    {
        // Null removes an inherited component, and is an error when there is none.
        if (!fields.IsNull())
            Merge(blueprint.components[key], fields);
        else if (!blueprint.components.Remove(key))
            fields.Reject("there is no {} to remove", key);
    }

    /// A child with the name of an inherited one changes it; any other is added.
    void ApplyChildren(Blueprint& blueprint, const Value& children)
    {
        // Counted before anything is added, so two new children of the same name in one list stay
        // separate. The span is rebuilt for each child because adding to the vector may move its
        // elements.
        const size_t inherited = blueprint.children.size();
        for (const Value& child : children.AsList()) {
            if (const Value* folder = child.Find("include")) {
                Include(blueprint, *folder);
                continue;
            }
            const Value* name = child.Find("name");
            Blueprint* target = name ? FindChild({blueprint.children.data(), inherited}, name->AsText()) : nullptr;
            Apply(target ? *target : blueprint.children.emplace_back(), child);
        }
    }

    void Include(Blueprint& blueprint, const Value& folder)
    {
        const std::vector<std::string> files = ContentFiles::List(folder.AsText());
        if (files.empty())
            folder.Reject("there are no files in {}", folder.AsText());
        for (Value file : files) {
            // The names come from a folder listing, so complaints about them point at the
            // "include" that asked for them.
            file.source = folder.source;
            blueprint.children.push_back(ExpandFile(file, nullptr));
        }
    }

    void ApplyOverrides(Blueprint& blueprint, const Value& overrides)
    {
        for (const auto& [path, change] : overrides.AsTable()) {
            Blueprint* target = Follow(blueprint, path);
            if (!target)
                change.Reject("there is no object \"{}\" to override", path);
            // Copied because a "template" in the change would replace the name along with the
            // rest; the object keeps its name unless the change gives a new one.
            const Value name = target->name;
            Apply(*target, change);
            if (!change.Find("name"))
                target->name = name;
        }
    }

    std::vector<std::string> openFiles;
};

} // namespace

Blueprint Blueprint::FromFile(std::string_view path)
{
    return Expander().ExpandFile(path, nullptr);
}

Blueprint Blueprint::FromDescription(const Value& description)
{
    // With neither a name nor a template the object keeps the default name, and topOf gains no
    // entry for the description itself.
    Blueprint blueprint;
    Expander().Apply(blueprint, description);
    return blueprint;
}

std::vector<std::string> Blueprint::FilesRead()
{
    // These are the kept documents, so the list starts afresh after a Reset.
    std::vector<std::string> files;
    for (const auto& [file, document] : Immortal<Documents>().byFile)
        files.push_back(file);
    return files;
}

} // namespace Platform
