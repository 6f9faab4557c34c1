/*
 * Loads the list of quality levels and picks the entry whose number lies nearest to the one asked
 * for.
 */
#include "platform/render/pipeline/quality.h"

#include "platform/data/content_files.h"

namespace Platform {

void Quality::Describe(TypeInfo<Quality>& type)
{
    type.Field("level", &Quality::level)
        .Field("name", &Quality::name)
        .Field("shadowMapSize", &Quality::shadowMapSize)
        .Field("shadowRadius", &Quality::shadowRadius)
        .Field("samples", &Quality::samples);
}

Quality Quality::Read(int level)
{
    const Value document = ContentFiles::ReadJson("settings/quality.json");
    const auto levels = FromValue<std::vector<Quality>>(document);
    if (levels.empty())
        document.Reject("there must be a quality level");
    // On a tie the entry listed first wins: with levels 2 and 4, asking for 3 gives whichever
    // comes first. The 0LL widens the subtraction, so extreme levels cannot overflow.
    return std::ranges::min(levels, {},
                            [level](const Quality& quality) { return std::llabs(0LL + quality.level - level); });
}

} // namespace Platform
