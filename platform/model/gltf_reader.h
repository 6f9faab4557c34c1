#pragma once

#include "platform/model/model.h"

namespace Platform {

/// Reads a binary glTF file whose content path is `path`. Throws when it is truncated or malformed.
std::unique_ptr<Model> ReadGltf(std::string_view bytes, const std::string& path);

} // namespace Platform
