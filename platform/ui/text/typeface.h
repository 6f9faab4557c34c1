#pragma once

#include "platform/ui/text/glyph.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Platform {

/// One font file.
class Typeface {
public:
    /// Throws an error naming the file when it is missing or not a scalable font.
    explicit Typeface(const std::string& path);
    ~Typeface();

    /// The font's box for a letter that it lacks.
    Glyph& Letter(char32_t letter);
    /// A glyph by its name in the file, raised to stand on the pen; null when there is none.
    Glyph* Symbol(const std::string& name);

private:
    struct File;

    Glyph Describe(unsigned index, float lift) const;
    Coverage Rasterise(unsigned index, float lift, int pixelsPerEm) const;

    std::unique_ptr<File> file;
    std::unordered_map<char32_t, Glyph> letters;
    std::unordered_map<unsigned, Glyph> symbols;
};

} // namespace Platform
