/*
 * Keeps a picture in memory and mirrors it to an OpenGL ES texture when it is bound. Changes only
 * touch the bitmap and note which rows are stale; Bind creates the device texture if needed and
 * Upload sends those rows, so editing needs no graphics context. A RenderTexture replaces this
 * with a Framebuffer, which is brought to the wanted size whenever it is used.
 */
#include "platform/render/texture.h"

#include "platform/data/content_files.h"
#include "platform/model/model.h"
#include "platform/render/pipeline/framebuffer.h"
#include "platform/render/sprite.h"

#include <GLES3/gl3.h>

namespace Platform {
namespace {

std::unique_ptr<Asset> LoadTexture(const std::string& path)
{
    const std::string bytes = ContentFiles::Read(path);
    return std::make_unique<Texture>(
        Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, "the file"));
}

std::unique_ptr<Asset> ImportTexture(const Model& model, std::string_view part)
{
    // A part that is not an image, or whose number is past the model's last image, gives null.
    const std::optional<std::size_t> image = Model::NumberOf(part, "image");
    return image && *image < model.images.size() ? std::make_unique<Texture>(model.images[*image]) : nullptr;
}

const Assets::Loader pngLoader(".png", &LoadTexture);
const Model::Importer textureImporter(&ImportTexture);

} // namespace

REGISTER_CLASS(Texture, Asset);
REGISTER_CLASS(RenderTexture, Texture);

struct Texture::DeviceCopy {
    GlName name{GlName::Kind::Texture};
    int staleFrom = 0; ///< the rows that have changed since they were sent
    int staleTo = 0;
};

Texture::Texture() : Texture(Bitmap(1, 1)) {}

Texture::Texture(Bitmap picture) : picture(std::move(picture)), deviceCopy(std::make_unique<DeviceCopy>()) {}

Texture::~Texture() = default;

void Texture::Describe(TypeInfo<Texture>& type)
{
    type.Property("Width", &Texture::Width).Property("Height", &Texture::Height);
}

void Texture::SetPicture(Bitmap replacement)
{
    picture = std::move(replacement);
    // The new copy has no device name yet, so the next Bind allocates storage for the new size and
    // sends every row.
    deviceCopy = std::make_unique<DeviceCopy>();
}

void Texture::Paste(const Bitmap& part, int x, int y)
{
    picture.Paste(part, x, y);
    DeviceCopy& copy = *deviceCopy;
    // The stale rows stay one range that covers both changes: with 10 to 20 stale, pasting 5 rows
    // at y = 30 gives 10 to 35, the rows between included. An empty range is ignored, or its 0
    // would drag the start down to the first row. Both ends are clamped to the picture.
    copy.staleFrom = std::max(copy.staleFrom < copy.staleTo ? std::min(copy.staleFrom, y) : y, 0);
    copy.staleTo = std::min(std::max(copy.staleTo, y + part.Height()), picture.Height());
}

Tracked* Texture::FindPart(std::string_view part, const Wanted& wanted)
{
    // Made before the test below because accepts needs an object to look at, then kept, so that
    // each request gets the same sprite.
    if (!wholeSprite) {
        auto sprite = std::make_unique<Sprite>();
        sprite->SetName(Name());
        sprite->texture = this;
        wholeSprite = std::move(sprite);
    }
    return part.empty() && wanted.accepts(*wholeSprite) ? wholeSprite.get() : nullptr;
}

void Texture::Bind(int unit)
{
    // Asked before Get(), which brings the name into being.
    const bool isNew = !deviceCopy->name.Exists();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, deviceCopy->name.Get());
    if (isNew) {
        const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        // This only reserves storage; marking all rows stale below makes Upload fill it.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        deviceCopy->staleFrom = 0;
        deviceCopy->staleTo = picture.Height();
    }
    if (deviceCopy->staleFrom < deviceCopy->staleTo)
        Upload();
}

void Texture::Upload()
{
    // Taking the range also empties it, so the next Bind sends nothing unless Paste has run again.
    const int from = std::exchange(deviceCopy->staleFrom, 0);
    const int to = std::exchange(deviceCopy->staleTo, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, picture.Width(), to - from, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.Pixels().data() + from * picture.Width());
    // The smaller levels are derived from the full picture, so they are rebuilt after each change.
    if (mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

RenderTexture::RenderTexture(int width, int height)
    : width(width), height(height), target(std::make_unique<Framebuffer>())
{
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::Describe(TypeInfo<RenderTexture>& type)
{
    type.Field("width", &RenderTexture::width).Field("height", &RenderTexture::height);
}

void RenderTexture::Resize(int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
}

void RenderTexture::Bind(int unit)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    Target().BindTexture(unit);
}

Framebuffer& RenderTexture::Target()
{
    // Resize only records numbers; the framebuffer follows here, on the next use.
    target->Allocate(Width(), Height());
    return *target;
}

} // namespace Platform
