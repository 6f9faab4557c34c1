/*
 * Looks up named places in a JSON file that is read on first use and shared by all callers until
 * the Reset phase empties the cache.
 */
#include "platform/scene/places.h"

#include "platform/base/immortal.h"
#include "platform/data/content_files.h"
#include "platform/data/math_codecs.h"
#include "platform/scene/frame.h"

namespace Platform::Places {
namespace {

constexpr std::string_view placesFile = "places.json";

struct Cache {
    Value places;
};

const PhaseHook forgetPlaces(Phase::Reset, [] { Immortal<Cache>() = {}; });

const Value& AllPlaces()
{
    Value& places = Immortal<Cache>().places;
    // Null means not read yet. A missing file is kept as an empty table, so it is not looked for
    // again.
    if (places.IsNull())
        places = ContentFiles::Exists(placesFile) ? ContentFiles::ReadJson(placesFile) : Value::Table();
    return places;
}

} // namespace

std::optional<Place> Find(std::string_view name)
{
    const Value* place = AllPlaces().Find(name);
    if (!place)
        return std::nullopt;
    // A place without a yaw faces 0 degrees.
    const Value* yaw = place->Find("yaw");
    return Place{FromValue<Vector3>(place->At("position")), yaw ? yaw->AsFloat() : 0};
}

std::vector<std::string> Names()
{
    std::vector<std::string> names;
    for (const auto& [name, place] : AllPlaces().AsTable())
        names.push_back(name);
    return names;
}

} // namespace Platform::Places
