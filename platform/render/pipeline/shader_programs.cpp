/*
 * Turns a shader file into GL programs, one for each combination of features, detail and keywords
 * that is asked for and that the shader can tell apart. Construction pastes the includes into one
 * source, cuts out the defaults of uniforms and notes which macros the text mentions. For packs a
 * request into a key and compiles on first use. A Program compiles the same source for both
 * stages, lists its uniforms once after linking, and from then on sends numbers only when they
 * change. GL calls are made throughout, so a current context is needed from the first call of For.
 */
#include "platform/render/pipeline/shader_programs.h"

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/data/content_files.h"

#include <GLES3/gl3.h>
#include <fmt/ranges.h>

namespace Platform {
namespace {

// The number of entries is also where the detail begins in a program's key, so it has to exceed
// the highest Feature value. Leaving out one from the middle would let the bit of Shadows run into
// the detail.
constexpr std::pair<Feature, std::string_view> featureMacros[] = {
    {Feature::Textured, "TEXTURED"}, {Feature::Fading, "FADING"},     {Feature::Cutout, "CUTOUT"},
    {Feature::Opaque, "OPAQUE"},     {Feature::Additive, "ADDITIVE"}, {Feature::Shadows, "SHADOWS"},
};

constexpr const char* preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr const char* vertexPreamble = "#define VERTEX\n#define varying out\n";
constexpr const char* fragmentPreamble = "#define FRAGMENT\n#define varying in\nout vec4 pixel;\n";

constexpr int deepestInclude = 8;

/// Whether the source asks about a keyword, rather than merely naming something after it.
bool Tests(const std::string& source, std::string_view keyword)
{
    // The match is on exact text: one space after the directive and none inside the parentheses. A
    // shader that spaces these differently will not have its keyword noticed.
    return Contains(source, fmt::format("#ifdef {}", keyword)) ||
           Contains(source, fmt::format("#ifndef {}", keyword)) ||
           Contains(source, fmt::format("defined({})", keyword));
}

std::string InfoLog(GLuint name, void (*read)(GLuint, GLsizei, GLsizei*, GLchar*))
{
    // A longer message is cut at 2047 characters, and the zeroed buffer yields an empty string if
    // nothing is written.
    std::array<GLchar, 2048> text{};
    read(name, text.size(), nullptr, text.data());
    return text.data();
}

int ComponentsOf(GLenum type)
{
    // The place in this list is one less than the count: GL_FLOAT_VEC3 stands at 2 and gives 3.
    // Types that are not listed, such as matrices and integers, give 0 just as samplers do.
    constexpr GLenum floatTypes[] = {GL_FLOAT, GL_FLOAT_VEC2, GL_FLOAT_VEC3, GL_FLOAT_VEC4};
    const auto found = std::ranges::find(floatTypes, type);
    return found == std::end(floatTypes) ? 0 : static_cast<int>(found - floatTypes) + 1;
}

/// Reads "0.5" or "vec4(1, 0, 0, 1)". The last number fills the components that are left.
Vector4 ParseConstant(std::string_view text)
{
    if (const std::size_t open = text.find('('); open != text.npos)
        text = text.substr(open + 1, text.find(')') - open - 1);
    const std::vector<std::string> numbers = Split(text, ',');
    Vector4 result;
    for (int i = 0; i < 4; ++i) {
        // The index stops at the last number: "vec2(1, 2)" becomes 1, 2, 2, 2 and a lone "0.5"
        // fills all four components.
        const std::optional<float> number = ParseFloat(numbers[std::min<std::size_t>(i, numbers.size() - 1)]);
        if (!number)
            Fail("the default of a uniform must be plain numbers, not {}", text);
        result[i] = *number;
    }
    return result;
}

} // namespace

Program::Program(const std::string& header, const std::string& source, const ShaderValues& defaults)
{
    // The header goes first because it opens with #version, which GLSL accepts only at the very
    // start. The stage's preamble then decides which half of the shared source is compiled and
    // which way a varying points.
    Attach(GL_VERTEX_SHADER, header + vertexPreamble + source);
    Attach(GL_FRAGMENT_SHADER, header + fragmentPreamble + source);
    glLinkProgram(name.Get());
    GLint linked = GL_FALSE;
    glGetProgramiv(name.Get(), GL_LINK_STATUS, &linked);
    if (!linked)
        Fail("{}", InfoLog(name.Get(), glGetProgramInfoLog));

    // GLSL ES 3.00 cannot state a block's binding in the source, so it is set after linking. A
    // shader that does not use the block has no index for it, which is no error.
    if (const GLuint block = glGetUniformBlockIndex(name.Get(), "Frame"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(name.Get(), block, frameBlock);
    FindUniforms(defaults);
}

void Program::Attach(unsigned stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(name.Get(), shader);
    glDeleteShader(shader); // it lasts as long as the program

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        Fail("{}", InfoLog(shader, glGetShaderInfoLog));
}

void Program::FindUniforms(const ShaderValues& defaults)
{
    // glUniform1i acts on the current program, so this has to come before any sampler is given its
    // unit.
    glUseProgram(name.Get());
    GLint count = 0;
    glGetProgramiv(name.Get(), GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        std::array<GLchar, 128> text{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name.Get(), i, text.size(), nullptr, &size, &type, text.data());
        Uniform uniform{text.data(), glGetUniformLocation(name.Get(), text.data()), ComponentsOf(type)};

        // These two keep fixed units and are not listed in `uniforms`, so Use never binds a
        // material's texture over them.
        if (uniform.name == "shadowMap" || uniform.name == "noiseMap") {
            glUniform1i(uniform.location, uniform.name == "shadowMap" ? shadowUnit : noiseUnit);
        } else if (type == GL_SAMPLER_2D) {
            // Units count up from 0, so a shader has room for six samplers of its own, 0 to 5,
            // before they reach noiseUnit.
            uniform.unit = nextUnit++;
            glUniform1i(uniform.location, uniform.unit);
            uniforms.push_back(uniform);
        } else if (uniform.location >= 0 && uniform.components > 0) {
            // Members of the Frame block are reported as active too, but have location -1 and are
            // passed over here. A uniform without a default keeps a fallback of zero.
            if (const ShaderValues::Entry* fallback = defaults.FindValue(uniform.name))
                uniform.fallback = fallback->numbers;
            uniforms.push_back(uniform);
        }
    }
}

void Program::Use(const ShaderValues& values, const ShaderValues& overrides, Texture& blank)
{
    glUseProgram(name.Get());
    for (Uniform& uniform : uniforms) {
        // An override hides the material's entry entirely: one that holds no texture gives
        // `blank`, not the texture from `values`.
        const ShaderValues::Entry* entry = overrides.FindValue(uniform.name);
        if (!entry)
            entry = values.FindValue(uniform.name);
        if (uniform.components == 0)
            (entry && entry->texture ? *entry->texture : blank).Bind(uniform.unit);
        else
            Send(uniform, entry ? entry->numbers : uniform.fallback);
    }
}

void Program::Send(Uniform& uniform, const Vector4& value)
{
    static constexpr std::array senders{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    // A program keeps its uniforms while others are in use, so `current` stays true between calls.
    // It starts at zero, as GL's own values do after linking, so even the first send can be
    // skipped. Setting a uniform elsewhere would break this.
    if (std::exchange(uniform.current, value) != value)
        senders[uniform.components - 1](uniform.location, 1, &value.x);
}

ShaderPrograms::ShaderPrograms(const std::string& path) : path(path)
{
    // The checks below search the finished source, so the includes have to be in place first.
    Append(path, 0);
    for (const auto& [feature, macro] : featureMacros)
        known.Set(feature, Contains(source, macro));
    hasDetail = Contains(source, "DETAIL");
}

void ShaderPrograms::Append(const std::string& file, int depth)
{
    // The shader itself is depth 0, so eight nested includes pass and a ninth fails. This is what
    // ends a circle of includes.
    if (depth > deepestInclude)
        Fail("{} includes itself", file);
    for (const std::string& line : Split(ContentFiles::Read(file), '\n')) {
        // Only a directive at the very start of a line is seen. `#include "noise"` splits at the
        // quotes and reads shaders/include/noise.glsl.
        if (line.starts_with("#include \""))
            Append(fmt::format("shaders/include/{}.glsl", Split(line, '"')[1]), depth + 1);
        else
            source += (line.starts_with("uniform ") ? TakeDefault(line) : line) + '\n';
    }
}

/// GLSL ES gives uniforms no initialisers, so they are cut from the source and applied as defaults.
std::string ShaderPrograms::TakeDefault(const std::string& line)
{
    // "uniform float speed = 0.5; // slow" stores 0.5 under "speed" and returns "uniform float
    // speed;". A line without exactly one equals sign before the semicolon passes through
    // unchanged.
    const std::vector<std::string> sides = Split(line.substr(0, line.find(';')), '=');
    if (sides.size() != 2)
        return line;
    const std::string declaration = Trim(sides[0]);
    defaults.SetVector(declaration.substr(declaration.rfind(' ') + 1), ParseConstant(sides[1]));
    return declaration + ';';
}

unsigned ShaderPrograms::KeywordSet(std::span<const std::string> keywords)
{
    std::vector<std::string_view> named;
    for (const std::string& keyword : keywords)
        if (Tests(source, keyword))
            named.push_back(keyword);
    if (named.empty())
        return 0;
    // Sorting makes the order in which a material lists its keywords irrelevant, so "B A" and "A
    // B" share one set.
    std::ranges::sort(named);
    const std::string joined = fmt::format("{}", fmt::join(named, " "));
    const auto known = std::ranges::find(keywordSets, joined);
    if (known != keywordSets.end())
        return static_cast<unsigned>(known - keywordSets.begin()) + 1;
    // Sets are only ever appended, because keys in `programs` hold their positions. Removing or
    // reordering them would make old keys name other sets.
    keywordSets.push_back(joined);
    return static_cast<unsigned>(keywordSets.size());
}

Program* ShaderPrograms::For(Features features, int detail, std::span<const std::string> keywords)
{
    constexpr int detailBits = 2;
    const unsigned level = hasDetail ? detail : 0;
    const unsigned keywordSet = keywords.empty() ? 0 : KeywordSet(keywords);
    // Six bits of features, two of detail, then the keyword set. Textured and Shadows at detail 2
    // with set 1 give 1 + 32 + 128 + 256 = 417, if the shader mentions all of them. A detail above
    // 3 would spill into the keyword set.
    const unsigned key = (features.Bits() & known.Bits()) | level << std::size(featureMacros) |
                         keywordSet << (std::size(featureMacros) + detailBits);
    const auto [entry, isNew] = programs.try_emplace(key);
    std::unique_ptr<Program>& program = entry->second;
    // A null entry marks a combination that failed before, so it is neither compiled nor logged
    // again. A program whose GL name is gone falls through and is built anew.
    if (!isNew && (!program || program->Exists()))
        return program.get();

    std::string header = fmt::format("{}#define DETAIL {}\n", preamble, level);
    // Features that the shader ignores are masked out of the key but still defined here. That
    // changes nothing, since its text does not mention them.
    for (const auto& [feature, macro] : featureMacros)
        if (features.Has(feature))
            header += fmt::format("#define {}\n", macro);
    if (keywordSet > 0)
        for (const std::string& keyword : Split(keywordSets[keywordSet - 1], ' '))
            header += fmt::format("#define {}\n", keyword);
    // Cleared before the attempt, so that a failure leaves the null that later calls look for.
    program.reset();
    try {
        program = std::make_unique<Program>(header, source, defaults);
    } catch (const Error& error) {
        Log::Error("{}: {}", path, error.what());
        failed = true;
    }
    return program.get();
}

} // namespace Platform
