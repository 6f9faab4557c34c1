#pragma once

#include "core/game.h"

namespace Game::ExtensionMethods {

/// The children leave at once, though they are destroyed only at the end of the frame.
inline void DestroyChildrens(Object& parent)
{
    for (const Ref<Object>& child : parent.Children()) {
        child->SetParent({});
        Destroy(child);
    }
}

inline bool LayerInMask(LayerMask mask, int layer)
{
    return mask.Contains(layer & (Layers::count - 1));
}

template <class T>
Ref<T> MyGetComponent(Ref<Object> object)
{
    return object ? object->GetComponent<T>() : nullptr;
}

} // namespace Game::ExtensionMethods
