#include "platform/host/lifetime.h"

#include "platform/data/content_files.h"
#include "platform/device/application.h"
#include "platform/input/devices.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"

namespace Platform::Lifetime {

void ReadSettings()
{
    const Value settings = ContentFiles::ReadJson("settings/application.json");
    ApplicationFacts& facts = Application::Facts();
    facts.name = settings.At("name").AsText();
    facts.version = settings.At("version").AsText();
    facts.identifier = settings.At("identifier").AsText();
    facts.firstScene = settings.At("firstScene").AsText();
}

void OpenSaves()
{
    if (const std::string& folder = Application::Facts().userFolder; !folder.empty())
        Preferences::Open(folder + "/saves.db");
}

void Begin(const std::string& scene)
{
    if (!Scenes::Exists(scene))
        Fail("there is no scene \"{}\"; the scene \"ShopRoom\" would be the file data/scenes/shop_room.json", scene);
    Scenes::Load(scene);
    Frame::Run(0);
}

void Suspend()
{
    DeviceFeed::ReleaseAll();
    Frame::NotifyFocus(false);
    Frame::NotifyPause(true);
    Preferences::Save();
}

void Resume()
{
    Frame::NotifyPause(false);
    Frame::NotifyFocus(true);
}

void End()
{
    Frame::NotifyQuit();
    Frame::Reset();
    Preferences::Save();
}

} // namespace Platform::Lifetime
