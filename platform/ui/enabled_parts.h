#pragma once

#include "platform/scene/component.h"

namespace Platform {

/// The object's first `T` that is switched on, or null. For the walks that visit every widget in every frame.
template <class T>
T* EnabledPart(const Object& object)
{
    for (const auto& component : object.OwnedComponents()) {
        if (T* part = dynamic_cast<T*>(component.get()); part && component->IsEnabled())
            return part;
    }
    return nullptr;
}

/// The components of one class that are enabled, oldest first. Each joins in its OnEnable and leaves in its OnDisable.
template <class T>
std::vector<Ref<T>>& EnabledOnes()
{
    static std::vector<Ref<T>> ones;
    return ones;
}

} // namespace Platform
