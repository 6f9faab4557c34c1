/*
 * Holds pictures as rows of four-byte pixels, bottom row first, and converts them from and to
 * picture files, whose rows run from the top. Decode and EncodePng each flip the rows, so Paste
 * and Halved can work in bottom-up coordinates throughout. SavePng writes out what EncodePng
 * returns, and anything that cannot be done ends in Fail.
 */
#include "platform/model/bitmap.h"

#include "platform/base/error.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

namespace Platform {
namespace {

constexpr int channels = 4;
constexpr int largestSide = 8192;

// Weights each colour by its alpha, while alpha itself is a plain mean. One opaque red sample
// among three transparent ones gives pure red with alpha (255 + 2) / 4 = 64, whatever colour the
// transparent ones hold.
Rgba Blend(std::initializer_list<Rgba> samples)
{
    int r = 0, g = 0, b = 0, alpha = 0;
    for (const Rgba sample : samples) {
        r += sample.r * sample.a;
        g += sample.g * sample.a;
        b += sample.b * sample.a;
        alpha += sample.a;
    }
    // With no alpha there is nothing to divide by, so the first sample stands for all.
    if (alpha == 0)
        return *samples.begin();
    const auto mean = [](int sum, int count) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
    return {mean(r, alpha), mean(g, alpha), mean(b, alpha), mean(alpha, static_cast<int>(samples.size()))};
}

} // namespace

Bitmap::Bitmap(int width, int height, Rgba fill) : width(width), height(height)
{
    if (width < 0 || height < 0 || width > largestSide || height > largestSide)
        Fail("A picture cannot be {} x {} pixels", width, height);
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::Decode(std::span<const std::uint8_t> bytes, std::string_view source)
{
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0;
    // Only the header is read here, so an oversized picture is refused before its pixels take up
    // memory. An unreadable header falls through to the full load, which reports it.
    if (stbi_info_from_memory(bytes.data(), size, &width, &height, nullptr) && std::max(width, height) > largestSide)
        Fail("{}: the picture is larger than {} pixels", source, largestSide);

    // Asking for four channels makes each decoded pixel match Rgba byte for byte, which the memcpy
    // below relies on. The pointer frees the rows even if Fail or an allocation throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rows(
        stbi_load_from_memory(bytes.data(), size, &width, &height, nullptr, channels), &stbi_image_free);
    if (!rows)
        Fail("{}: not a readable picture", source);

    Bitmap bitmap(width, height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<void*>(&bitmap.At(0, height - 1 - y)), rows.get() + y * rowBytes, rowBytes);
    return bitmap;
}

std::vector<std::uint8_t> Bitmap::EncodePng() const
{
    if (pixels.empty())
        Fail("An empty picture cannot be written");
    std::vector<Rgba> topDown(pixels.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(&pixels[Index(0, y)], width, &topDown[Index(0, height - 1 - y)]);

    std::vector<std::uint8_t> png;
    // The encoder may hand over its output in several pieces, so each is added to the end.
    const auto append = [](void* context, void* data, int size) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, channels, topDown.data(), width * channels))
        Fail("The picture could not be encoded");
    return png;
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    const std::vector<std::uint8_t> png = EncodePng();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Flushing brings out write errors that buffering would hide. A file that could not be opened
    // fails here too.
    if (!out.flush())
        Fail("{}: could not be written", file.string());
}

void Bitmap::Paste(const Bitmap& picture, int x, int y)
{
    // The bounds are clipped on both sides: with x = -2, copying starts at column 0 and reads
    // column 2 of the picture.
    for (int row = std::max(y, 0); row < std::min(y + picture.height, height); ++row)
        for (int column = std::max(x, 0); column < std::min(x + picture.width, width); ++column)
            At(column, row) = picture.At(column - x, row - y);
}

Bitmap Bitmap::Halved() const
{
    // An odd last row or column is dropped: a width of 5 becomes 2 and reads columns 0 to 3. A
    // side of 1 becomes 0.
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            half.At(x, y) =
                Blend({At(2 * x, 2 * y), At(2 * x + 1, 2 * y), At(2 * x, 2 * y + 1), At(2 * x + 1, 2 * y + 1)});
    return half;
}

} // namespace Platform
