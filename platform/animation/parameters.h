#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// An animator parameter's name, or the number that `Animator::Hash` gave for it.
struct ParameterId {
    ParameterId(int hash) : hash(hash) {}
    ParameterId(std::string_view name);
    ParameterId(const char* name) : ParameterId(std::string_view(name)) {}
    ParameterId(const std::string& name) : ParameterId(std::string_view(name)) {}

    const std::string& Name() const;

    int hash; ///< small, and never 0 for a name
};

enum class ParameterKind { Float, Int, Bool, Trigger };

/// The parameters that a graph declares. An animator holds their values as floats, in this order.
class ParameterTable {
public:
    static constexpr int none = -1;

    void Add(ParameterId id, ParameterKind kind, float initial);

    int IndexOf(ParameterId id) const;
    ParameterKind KindAt(int index) const { return kinds[index]; }
    const std::vector<float>& InitialValues() const { return initialValues; }

private:
    std::vector<int> indexByHash;
    std::vector<ParameterKind> kinds;
    std::vector<float> initialValues;
};

} // namespace Platform
