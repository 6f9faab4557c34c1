#pragma once

#include "platform/scene/object.h"

namespace Platform {

/// Owns every object, through hidden holders: one for each loaded scene, one for what is kept across loads, and an
/// inactive one for the templates.
class Stage {
public:
    static Stage& Get();
    static std::unique_ptr<Object> MakeHolder(std::string name);

    Stage();

    Object& MainScene() const { return *scenes.front(); }
    Object& Kept() const { return *kept; }
    Object& Templates() const { return *templates; }
    /// The holder of what is kept, then those of the scenes.
    std::vector<Object*> Holders() const;
    Object* FindScene(std::string_view name) const;

    void Add(std::unique_ptr<Object> scene);
    void Remove(Object& scene);
    /// Destroys all scenes and leaves an empty, nameless main scene. Returns the names they had.
    std::vector<std::string> RemoveScenes();
    /// Moves `scene` into the main scene, beside whatever was made there since the last one was removed.
    void SetMainScene(std::unique_ptr<Object> scene);

    void Reset();

private:
    std::vector<std::unique_ptr<Object>> scenes; ///< the main one first; never empty
    std::unique_ptr<Object> kept;
    std::unique_ptr<Object> templates;
};

} // namespace Platform
