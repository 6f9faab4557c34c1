#pragma once

#include "platform/base/event.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace Platform {

enum class LoadMode { Replace, Additive };

/// A load or an unload under way. A routine can await it.
class SceneOperation {
public:
    struct State {
        bool ready = false;
        bool held = false;
        bool done = false;
    };

    /// Also true after a load that failed, which is logged.
    bool IsDone() const { return state->done; }
    /// 0 at first, 0.9 while only the switch to the new scene is left, then 1.
    float Progress() const;
    /// While held, a load waits at 0.9.
    void Hold(bool held) { state->held = held; }

    Wait operator co_await() const;

private:
    friend class SceneQueue;

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// The loaded scenes. The scene "ShopRoom" is the file scenes/shop_room.json, whose "children" are its top objects.
/// Loads and unloads happen at the end of a frame, in the order they were asked for, also while the game is paused.
namespace Scenes {

/// At the end of this frame.
SceneOperation Load(std::string name, LoadMode mode = LoadMode::Replace);
/// Lets a frame be drawn first, so that a loading screen shows.
SceneOperation LoadInBackground(std::string name, LoadMode mode = LoadMode::Replace);
/// Of an additive scene.
SceneOperation Unload(std::string name);

std::string FileOf(std::string_view name);
bool Exists(std::string_view name);
bool IsLoaded(std::string_view name);
/// The scene last loaded in place of the others.
const std::string& MainName();
/// The scene an object is in; empty for a template or an object that is kept across loads.
std::string NameOf(const Object& object);

/// Takes the object's root out of its scene, so that no load destroys it.
void KeepAcrossLoads(Object& object);

/// The top objects: those kept across loads, then each scene's.
std::vector<Ref<Object>> Roots();
/// The first active object with that name, or at that path below an object of the path's first name.
Ref<Object> Find(std::string_view path);
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);
int ObjectCount();

/// Builds objects from a description, as written in a template file, at the top of the main scene or under `parent`.
Ref<Object> Build(const Value& description, Ref<Object> parent = {});

/// Raised after the new objects are created and enabled, and before they start.
extern Event<const std::string&, LoadMode> loaded;
/// Raised after the old objects are destroyed.
extern Event<const std::string&> unloaded;

} // namespace Scenes

} // namespace Platform
