#pragma once

#include "platform/data/describe.h"

namespace Platform {

/// Content that is loaded once, shared, mutable, and outlives scenes: a table, a channel, a material, a model, a sound.
/// A JSON asset is {"type": "Class", fields...}, in a file of its own or written in place of a reference; "extends"
/// names a file whose fields it starts from.
class Asset : public Tracked {
public:
    /// The file it came from; empty for one made in code or written in place.
    const std::string& Path() const { return path; }

    /// The file's name without folders and extension, unless it was named otherwise.
    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    std::string LogName() const override;

    /// What "@file#part" refers to, or null. With an empty `part` it is asked when the asset itself is not what is
    /// wanted.
    virtual Tracked* FindPart(std::string_view part, const Wanted& wanted);

    /// The objects that this file stands for when it is used as a "template", in the notation of a template file.
    virtual Value DescribeObjects() const;

private:
    friend class AssetStore;

    /// Fills a JSON asset in. It can already be referred to, so files may refer to each other in a circle.
    virtual void Read(const Value& document, const Resolver& resolver);

    /// Runs once, when the fields are read.
    virtual void OnLoad() {}
    /// Runs once, when the store lets it go: as the game ends, or when a test unloads everything.
    virtual void OnUnload() {}

    std::string path;
    std::string name;
};

namespace Assets {

/// Follows "path", "path#part" or either with ":Class", loading the file on first use. ".json" may be left out. Throws
/// an error naming the file when it is missing or faulty.
Ref<Tracked> Resolve(std::string_view reference, const Wanted& wanted);

/// An asset, a part of one, or a template's root object or component.
template <class T>
Ref<T> Load(std::string_view reference)
{
    return Resolve(reference, {&Detail::Is<T>, [] { return ClassName(typeid(T)); }}).template As<T>();
}

bool Exists(std::string_view path);

/// Keeps an asset made in code for the rest of the process. For a short-lived one, hold a `std::unique_ptr` instead.
Ref<Asset> Adopt(std::unique_ptr<Asset> asset);

template <class T, class... Args>
Ref<T> Create(Args&&... args)
{
    return Adopt(std::make_unique<T>(std::forward<Args>(args)...)).template As<T>();
}

/// Makes an asset from a table with a "type" or an "extends".
Ref<Asset> ReadInPlace(const Value& document, const Resolver& resolver);

/// Whether files with this path's extension are assets.
bool HasLoader(std::string_view path);

/// The file that a reference names: ".json" is added to a path without an extension.
std::string FileOf(std::string_view path);

/// Every loaded file's asset, by path.
std::vector<Ref<Asset>> Loaded();

/// Destroys every asset. For tests.
void UnloadAll();

/// A static one of these teaches the store a kind of file: `const Assets::Loader wavLoader(".wav", &LoadWav);`. The
/// function reads through `ContentFiles`; an error it throws is reported with the file's name. A prefix that
/// ends in "/", such as "icons/", claims all paths below it, which then need not be files.
struct Loader {
    Loader(std::string_view extensionOrPrefix, std::unique_ptr<Asset> (*load)(const std::string& path));
};

} // namespace Assets

/// A text file (".txt") as it stands.
class TextAsset : public Asset {
public:
    static void Describe(TypeInfo<TextAsset>& type);

    std::string text;
};

/// Lays `patch` over `base`: tables are merged member by member, and anything else is replaced.
void Merge(Value& base, const Value& patch);

} // namespace Platform
