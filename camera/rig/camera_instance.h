#pragma once

#include "core/game.h"

namespace Game {

/// Finds or makes the camera root "GameCamera", and the service components that live under it.
class CameraInstance {
public:
    static constexpr std::string_view RootName = "GameCamera";

    static Ref<Object> GetCameraRoot();

    /// The first T on the root or below it; otherwise a new object `name` under the root, with a new T.
    template <class T>
    static Ref<T> CreateInstance(const std::string& name)
    {
        const Ref<Object> root = GetCameraRoot();
        if (Ref<T> found = root->GetComponentInChildren<T>(Inactive::Include))
            return found;
        return Object::Create(name, root)->AddComponent<T>();
    }

private:
    static inline Ref<Object> cameraRoot;
};

} // namespace Game
