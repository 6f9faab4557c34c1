// The camera configurations, saved whole: each class's table built in code, with the tuning of data/camera/tuning
// laid over it, written by the configuration's own saving into the file that the game reads.
#include "camera/config/config.h"
#include "platform/data/content_files.h"
#include "tools/content/recipe.h"

#include <filesystem>

namespace Content {
namespace {

using namespace Platform;

template <class Configuration>
void Save(Output& output)
{
    Configuration configuration;
    TextAsset tuning;
    tuning.text = ContentFiles::Read(fmt::format("camera/tuning/{}.txt", configuration.ConfigName()));
    configuration.ResourceAsset = tuning;
    configuration.LoadDefault();
    const std::filesystem::path file = output.Place(fmt::format("Config/{}.txt", configuration.ConfigName()));
    configuration.Serialize(file.string());
    if (!std::filesystem::exists(file))
        Fail("could not save the camera configuration {}", configuration.ConfigName());
}

void SaveConfigurations(Output& output)
{
    output.DependOn("data/camera/tuning");
    // The tables and the way they are saved are the game's code, which the build does not follow by itself.
    output.DependOn("camera/config");
    output.DependOn("core/profile");
    Save<Game::ThirdPersonConfigBIG>(output);
    Save<Game::ThirdPersonConfig>(output);
    Save<Game::FlyConfig>(output);
    Save<Game::CarConfig>(output);
    Save<Game::DeadConfig>(output);
    Save<Game::CollisionConfig>(output);
    Save<Game::RPGConfig>(output);
    Save<Game::RTSConfig>(output);
    Save<Game::FPSConfig>(output);
}

// The configurations are components of the game, which are not to be made on two threads at once.
const Recipe configurations("camera/configurations", &SaveConfigurations, Stage::Pictures);

} // namespace
} // namespace Content
