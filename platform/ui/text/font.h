#pragma once

#include "platform/data/asset.h"

namespace Platform {

class Typeface;

enum class Weight { Regular, Bold, Display };

/// A family of font files, one for each weight, so that a label keeps its look when its font is replaced:
/// {"type": "Font", "regular": "fonts/a.ttf", "bold": ..., "display": ...}. The game's own is "@ui/font".
class Font : public Asset {
public:
    static void Describe(TypeInfo<Font>& type);

    Typeface& Face(Weight weight) const { return *faces[static_cast<size_t>(weight)]; }

private:
    void OnLoad() override;

    std::string regular;
    std::string bold;    ///< the regular one if empty
    std::string display; ///< for headings; the bold one if empty
    std::array<std::shared_ptr<Typeface>, 3> faces;
};

} // namespace Platform
