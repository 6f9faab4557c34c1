#pragma once

#include <string>
#include <vector>

namespace Platform {

/// A component or an asset with rules for its data that loading alone does not enforce. The content check asks every
/// one in every file. It has had no hook but OnLinked or OnLoad.
class Checkable {
public:
    virtual ~Checkable() = default;

    /// One line for each broken rule.
    virtual std::vector<std::string> ContentFaults() const = 0;
};

} // namespace Platform
