/*
 * Loads .glsl files as assets and lets data refer to a shader by a plain name. SnakeCase and Find
 * turn such a name into a path under shaders/, while the codec hands other kinds of reference to
 * the general asset reader. A Shader itself only holds the ShaderPrograms for its path.
 */
#include "platform/render/shader.h"

#include "platform/data/content_files.h"
#include "platform/render/pipeline/shader_programs.h"

#include <cctype>

namespace Platform {
namespace {

std::unique_ptr<Asset> LoadShader(const std::string& path)
{
    return std::make_unique<Shader>(path);
}

const Assets::Loader shaderLoader(".glsl", &LoadShader);

std::string SnakeCase(std::string_view name)
{
    std::string result;
    unsigned char previous = 0;
    for (const unsigned char letter : name) {
        // Only a capital straight after a small letter starts a new word: "PostEffect" gives
        // "post_effect", but "GUIText" gives "guitext".
        if (std::isupper(letter) && std::islower(previous))
            result += '_';
        result += static_cast<char>(std::tolower(letter));
        previous = letter;
    }
    return result;
}

} // namespace

REGISTER_CLASS(Shader, Asset);

Shader::Shader(const std::string& path) : programs(std::make_unique<ShaderPrograms>(path)) {}

Shader::~Shader() = default;

bool Shader::IsSupported() const
{
    return !programs->Failed();
}

Ref<Shader> Shader::Find(std::string_view name)
{
    const std::string path = fmt::format("shaders/{}.glsl", SnakeCase(name));
    return ContentFiles::Exists(path) ? Assets::Load<Shader>(path) : nullptr;
}

void Codec<Ref<Shader>>::Read(Ref<Shader>& target, const Value& value, const Resolver& resolver)
{
    if (!value.IsText() || value.AsText().starts_with('@')) {
        target = FromValue<Ref<Asset>>(value, resolver).As<Shader>();
    } else {
        target = Shader::Find(value.AsText());
    }
    // A null in data is a valid way to have no shader; anything else that finds none is rejected.
    if (!target && !value.IsNull())
        value.Reject("there is no such shader");
}

} // namespace Platform
