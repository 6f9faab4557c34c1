#pragma once

#include "platform/data/value.h"

namespace Platform {

/// An object as data describes it, with its templates, parameters, includes and overrides worked in.
/// docs/architecture.md describes the notation.
struct Blueprint {
    static Blueprint FromFile(std::string_view path);
    static Blueprint FromDescription(const Value& description);

    /// The files that have been read as templates, scenes or parts of either.
    static std::vector<std::string> FilesRead();

    Value name = "Object";
    Value::Table settings;   ///< position, layer, tag and the like
    Value::Table components; ///< by class name; a second of one class is "Class#2"
    std::vector<Blueprint> children;
    std::vector<const std::string*> topOf; ///< the files whose top object this is
};

} // namespace Platform
