#pragma once

#include "platform/data/asset.h"

namespace Platform {

/// One of the renderer's own files, looked up once rather than at every use.
template <class T>
class StockAsset {
public:
    explicit StockAsset(const char* path) : path(path) {}

    T& operator*()
    {
        if (!asset)
            asset = Assets::Load<T>(path);
        return *asset;
    }

private:
    const char* path;
    Ref<T> asset;
};

} // namespace Platform
