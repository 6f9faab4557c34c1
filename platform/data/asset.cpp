/*
 * Loads content files on first use and keeps the assets in one store shared by the whole process.
 * `Resolve` turns a reference into a file path, has the store find or load that file, and then
 * looks for the wanted part in it. A JSON file is first merged over the files it extends and then
 * created from its "type"; other files, and JSON without a type, go to a loader chosen by prefix
 * or extension. A JSON asset enters the store before its fields are read, so files that refer to
 * each other find the entry already made, and `OnLoad` follows the reading.
 */
#include "platform/data/asset.h"

#include "platform/base/guard.h"
#include "platform/base/immortal.h"
#include "platform/data/content_files.h"

#include <map>

namespace Platform {
namespace {

constexpr std::string_view jsonExtension = ".json";
constexpr int longestExtensionChain = 16;

using LoadFunction = std::unique_ptr<Asset> (*)(const std::string& path);

std::string_view FileName(std::string_view path)
{
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is the
    // name.
    return path.substr(path.rfind('/') + 1);
}

/// The document with the fields of the files that it extends beneath its own.
Value WithInheritedFields(const Value& document, int depth = 0)
{
    const Value* basePath = document.Find("extends");
    if (!basePath)
        return document;

    const std::string_view written = basePath->AsText();
    // The "@" is optional here: "@ui/base" and "ui/base" both become "ui/base.json", unless a
    // prefix loader claims the path.
    const std::string file = Assets::FileOf(written.substr(written.starts_with('@') ? 1 : 0));
    if (!ContentFiles::Exists(file))
        basePath->Reject("{}: no such file", file);
    // The document itself has depth 0, so sixteen files may lie beneath it. Files that extend each
    // other in a circle stop here instead of recursing without end.
    if (depth == longestExtensionChain)
        basePath->Reject("{} extends itself", file);

    Value merged = WithInheritedFields(ContentFiles::ReadJson(file), depth + 1);
    Merge(merged, document);
    // The merge has just copied the document's own "extends" into the result. It has been followed
    // by now, so it goes.
    merged.EditTable().Remove("extends");
    return merged;
}

std::unique_ptr<Asset> CreateTyped(const Value& document)
{
    const Value& typeName = document.At("type");
    const Type& type = Types::Named(typeName);
    if (!type.IsA("Asset"))
        typeName.Reject("{} is no asset", type.Name());
    // The check above makes this cast valid; `release` hands the object from one pointer to the
    // other.
    return std::unique_ptr<Asset>(static_cast<Asset*>(type.Create().release()));
}

std::unique_ptr<Asset> LoadText(const std::string& path)
{
    auto asset = std::make_unique<TextAsset>();
    asset->text = ContentFiles::Read(path);
    return asset;
}

// Registers itself during static initialization, so the store has to be usable before `main`.
const Assets::Loader textLoader(".txt", &LoadText);

} // namespace

// Owns the assets: those from files by path, the others in the order they were adopted. Both
// containers hold pointers, so a reference to an asset stays good while they grow.
class AssetStore {
public:
    // A pattern that is added again replaces its earlier loader.
    void AddLoader(std::string_view pattern, LoadFunction load) { loaders[std::string(pattern)] = load; }

    LoadFunction LoaderByPrefix(std::string_view path) const
    {
        // The map is sorted, so of two prefixes that both fit, such as "icons/" and
        // "icons/small/", the shorter comes first and wins.
        for (const auto& [pattern, load] : loaders) {
            if (pattern.ends_with('/') && path.starts_with(pattern))
                return load;
        }
        return nullptr;
    }

    LoadFunction LoaderFor(std::string_view path) const
    {
        if (const LoadFunction load = LoaderByPrefix(path))
            return load;
        // Only the last extension counts: "a.tar.gz" looks up ".gz". With no dot `rfind` gives
        // `npos`, which `min` cuts to the length, since `substr` throws for a start beyond the
        // end.
        const auto found = loaders.find(path.substr(std::min(path.rfind('.'), path.size())));
        return found != loaders.end() ? found->second : nullptr;
    }

    Asset& Get(const std::string& path)
    {
        // This also finds a JSON asset whose fields are still being read further up the call
        // stack.
        if (const auto found = files.find(path); found != files.end())
            return *found->second;
        try {
            Asset& asset = path.ends_with(jsonExtension) ? LoadJson(path) : Register(path, LoadOther(path));
            asset.OnLoad();
            return asset;
        } catch (const std::exception& fault) {
            // A half-read asset must not stay, or the next request would get it as if it had
            // loaded. Now that request tries the file again.
            files.erase(path);
            // An error that already starts with this path passes unchanged, so the path isn't put
            // in front twice. One from "b.json", met while "a.json" loads, becomes "a.json:
            // b.json: ...".
            if (std::string_view(fault.what()).starts_with(path))
                throw Error(fault.what());
            Fail("{}: {}", path, fault.what());
        }
    }

    Asset& Adopt(std::unique_ptr<Asset> asset) { return *unnamed.emplace_back(std::move(asset)); }

    // Takes the caller's resolver, unlike a file, which is read with an empty one, so references
    // written in place are resolved as the surrounding document's are.
    Asset& ReadInPlace(const Value& written, const Resolver& resolver)
    {
        const Value document = WithInheritedFields(written);
        Asset& asset = Adopt(CreateTyped(document));
        asset.Read(document, resolver);
        asset.OnLoad();
        return asset;
    }

    // Leaves out adopted assets and those written in place, which have no path here.
    std::vector<Ref<Asset>> Loaded() const
    {
        std::vector<Ref<Asset>> assets;
        for (const auto& [path, asset] : files)
            assets.emplace_back(*asset);
        return assets;
    }

    void Clear()
    {
        // The store is emptied before any `OnUnload` runs, so a hook that loads something can't
        // disturb the loop. The assets are destroyed when `leaving` goes out of scope, after all
        // have been told.
        std::vector<std::unique_ptr<Asset>> leaving = std::exchange(unnamed, {});
        for (auto& [path, asset] : std::exchange(files, {}))
            leaving.push_back(std::move(asset));
        // Each hears of it while the others are still there to be looked at.
        for (const std::unique_ptr<Asset>& asset : leaving)
            asset->OnUnload();
    }

private:
    Asset& Register(const std::string& path, std::unique_ptr<Asset> asset)
    {
        asset->path = path;
        // A name that the loader has set is kept. Otherwise "ui/menu.json" gives "menu", and
        // "a.b.json" gives "a.b".
        if (asset->name.empty())
            asset->name = FileName(path).substr(0, FileName(path).rfind('.'));
        return *(files[path] = std::move(asset));
    }

    /// A JSON file without a class is left to the loader of ".json", which makes it a template.
    Asset& LoadJson(const std::string& path)
    {
        const Value document = WithInheritedFields(ContentFiles::ReadJson(path));
        Asset& asset = Register(path, document.Find("type") ? CreateTyped(document) : LoadOther(path));
        asset.Read(document, Resolver());
        return asset;
    }

    std::unique_ptr<Asset> LoadOther(const std::string& path) const
    {
        const LoadFunction load = LoaderFor(path);
        // The message leaves out the path because `Get` puts it in front.
        if (!load)
            Fail("this kind of file cannot be loaded");
        return load(path);
    }

    std::map<std::string, LoadFunction, std::less<>> loaders;
    std::map<std::string, std::unique_ptr<Asset>> files;
    std::vector<std::unique_ptr<Asset>> unnamed;
};

REGISTER_CLASS(Asset, Tracked);

std::string Asset::LogName() const
{
    return path.empty() ? Tracked::LogName() : path;
}

Tracked* Asset::FindPart(std::string_view, const Wanted&)
{
    // An asset has no parts unless its class overrides this, so `Resolve` ends in its "has no"
    // error.
    return nullptr;
}

Value Asset::DescribeObjects() const
{
    Fail("{} holds no objects", LogName());
}

void Asset::Read(const Value& document, const Resolver& resolver)
{
    Types::Require(*this).ReadFields(static_cast<Tracked*>(this), document, resolver, "type");
}

REGISTER_CLASS(TextAsset, Asset);

void TextAsset::Describe(TypeInfo<TextAsset>& type)
{
    type.Field("text", &TextAsset::text);
}

// Merging {"size": {"y": 5}} over {"size": {"x": 1, "y": 2}} gives x 1 and y 5. Lists are not
// tables, so a patch's list replaces the whole list beneath it.
void Merge(Value& base, const Value& patch)
{
    const auto changesClass = [&] {
        // When both name a class and the two differ, the patch replaces the table, so no fields of
        // the old class are left for the new one. A patch without a "type" keeps the base's class.
        return base.Find("type") && patch.Find("type") && base.At("type") != patch.At("type");
    };
    if (!base.IsTable() || !patch.IsTable() || changesClass()) {
        base = patch;
        return;
    }
    for (const auto& [name, member] : patch.AsTable())
        Merge(base[name], member);
}

namespace Assets {

Ref<Tracked> Resolve(std::string_view reference, const Wanted& anyClass)
{
    const Wanted wanted = anyClass.NarrowedBy(reference);
    const size_t hash = reference.find('#');
    // Without this test `npos + 1` would wrap to 0 and make the whole reference the part.
    const std::string_view part = hash == reference.npos ? "" : reference.substr(hash + 1);

    Asset& asset = Immortal<AssetStore>().Get(FileOf(reference.substr(0, hash)));
    // An asset of the wrong class is still asked for a part with an empty name, which lets it
    // offer something it stands for.
    if (part.empty() && wanted.accepts(asset))
        return asset;
    Tracked* found = asset.FindPart(part, wanted);
    // The answer is tested again, so an override of `FindPart` can't pass on an object of the
    // wrong class.
    if (!found || !wanted.accepts(*found))
        Fail("{} has no {}", reference, wanted.description());
    return found;
}

bool Exists(std::string_view path)
{
    return ContentFiles::Exists(FileOf(path));
}

Ref<Asset> Adopt(std::unique_ptr<Asset> asset)
{
    return Immortal<AssetStore>().Adopt(std::move(asset));
}

Ref<Asset> ReadInPlace(const Value& document, const Resolver& resolver)
{
    return Immortal<AssetStore>().ReadInPlace(document, resolver);
}

bool HasLoader(std::string_view path)
{
    // Takes the path as written: unlike `Exists`, it doesn't add ".json" first.
    return Immortal<AssetStore>().LoaderFor(path) != nullptr;
}

std::string FileOf(std::string_view path)
{
    // Only the file's name is searched for a dot, so "ui.v2/menu" still becomes "ui.v2/menu.json".
    // A path that has been completed comes back unchanged when it passes through again.
    const bool complete = FileName(path).find('.') != path.npos || Immortal<AssetStore>().LoaderByPrefix(path);
    return std::string(path).append(complete ? "" : jsonExtension);
}

std::vector<Ref<Asset>> Loaded()
{
    return Immortal<AssetStore>().Loaded();
}

void UnloadAll()
{
    Immortal<AssetStore>().Clear();
}

Loader::Loader(std::string_view extensionOrPrefix, LoadFunction load)
{
    Immortal<AssetStore>().AddLoader(extensionOrPrefix, load);
}

} // namespace Assets

} // namespace Platform
