/*
 * Keeps the holders and decides when the objects in them are introduced to Lifecycle and retired
 * from it. A scene's objects are put in place before Introduce, and Retire comes before they are
 * taken out and destroyed, so lifecycle code finds them on the Stage both times.
 */
#include "platform/scene/stage.h"

#include "platform/base/immortal.h"
#include "platform/scene/lifecycle.h"

namespace Platform {
namespace {

std::unique_ptr<Object> MakeActiveHolder()
{
    std::unique_ptr<Object> holder = Stage::MakeHolder("");
    Lifecycle::RefreshActive(*holder);
    return holder;
}

} // namespace

Stage& Stage::Get()
{
    return Immortal<Stage>();
}

std::unique_ptr<Object> Stage::MakeHolder(std::string name)
{
    return std::make_unique<Object>(std::move(name));
}

Stage::Stage() : kept(MakeActiveHolder()), templates(MakeHolder(""))
{
    scenes.push_back(MakeActiveHolder());
}

std::vector<Object*> Stage::Holders() const
{
    std::vector<Object*> holders{kept.get()};
    for (const auto& scene : scenes)
        holders.push_back(scene.get());
    return holders;
}

Object* Stage::FindScene(std::string_view name) const
{
    const auto found = std::ranges::find(scenes, name, &Object::Name);
    return found != scenes.end() ? found->get() : nullptr;
}

void Stage::Add(std::unique_ptr<Object> scene)
{
    Lifecycle::Introduce(*scenes.emplace_back(std::move(scene)));
}

void Stage::Remove(Object& scene)
{
    Lifecycle::Retire(std::array{&scene});
    const auto place = std::ranges::find(scenes, &scene, &std::unique_ptr<Object>::get);
    // Holding the scene here lets it leave the list first. It is destroyed when the function
    // returns.
    const std::unique_ptr<Object> removed = std::move(*place);
    scenes.erase(place);
}

std::vector<std::string> Stage::RemoveScenes()
{
    std::vector<std::string> names;
    std::vector<Object*> holders;
    for (const auto& scene : scenes) {
        holders.push_back(scene.get());
        if (!scene->Name().empty())
            names.push_back(scene->Name());
    }
    Lifecycle::Retire(holders);

    // The old scenes are destroyed at the return, when a new main holder is already in place, so
    // MainScene() has something to refer to even then.
    const auto removed = std::exchange(scenes, {});
    scenes.push_back(MakeActiveHolder());
    return names;
}

void Stage::SetMainScene(std::unique_ptr<Object> scene)
{
    MainScene().SetName(scene->Name());
    std::vector<Object*> tops;
    // The objects are introduced together once the last has been adopted. Those already in the
    // main scene are not introduced again.
    for (std::unique_ptr<Object>& top : std::exchange(scene->children, {}))
        tops.push_back(&MainScene().Adopt(std::move(top)));
    Lifecycle::Introduce(tops);
}

void Stage::Reset()
{
    Lifecycle::Retire(Holders());
    const Stage old = std::exchange(*this, Stage());
}

} // namespace Platform
