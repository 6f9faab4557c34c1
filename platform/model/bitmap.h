#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace Platform {

/// A colour as textures and vertices hold it: display (sRGB) values, not multiplied by alpha.
struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Rgba&) const = default;
};

/// A picture in memory. Like the screen, it has its origin at the bottom left.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Rgba fill = {});

    /// Reads a PNG or JPEG. Fails with an error that names `source` if the bytes are neither.
    static Bitmap Decode(std::span<const std::uint8_t> bytes, std::string_view source);

    std::vector<std::uint8_t> EncodePng() const;
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return width; }
    int Height() const { return height; }
    Rgba& At(int x, int y) { return pixels.at(Index(x, y)); }
    Rgba At(int x, int y) const { return pixels.at(Index(x, y)); }
    std::span<Rgba> Pixels() { return pixels; }
    std::span<const Rgba> Pixels() const { return pixels; }

    /// Copies `picture` in with its bottom left corner at (x, y). What does not fit is left out.
    void Paste(const Bitmap& picture, int x, int y);
    /// Half the width and height. Transparent pixels lend no colour to their neighbours.
    Bitmap Halved() const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

} // namespace Platform
