/*
 * Gives parameter names small numbers and maps those numbers to a graph's own indices. Names are
 * numbered in the order in which they are first seen, so a number may differ from one run to the
 * next.
 */
#include "platform/animation/parameters.h"

#include "platform/base/immortal.h"

#include <deque>
#include <unordered_map>

namespace Platform {

namespace {

struct ParameterNames {
    // A deque, because the keys of `hashes` view these strings and growing at the end must not
    // move them. The first slot is taken, so names count from 1.
    std::deque<std::string> byHash{""};
    std::unordered_map<std::string_view, int> hashes;
};

} // namespace

ParameterId::ParameterId(std::string_view name)
{
    auto& [byHash, hashes] = Immortal<ParameterNames>();
    if (const auto known = hashes.find(name); known != hashes.end()) {
        hash = known->second;
        return;
    }
    hash = static_cast<int>(byHash.size());
    hashes.emplace(byHash.emplace_back(name), hash);
}

const std::string& ParameterId::Name() const
{
    const auto& names = Immortal<ParameterNames>().byHash;
    return names[hash > 0 && hash < std::ssize(names) ? hash : 0];
}

void ParameterTable::Add(ParameterId id, ParameterKind kind, float initial)
{
    if (id.hash >= std::ssize(indexByHash))
        indexByHash.resize(id.hash + 1, none);
    indexByHash[id.hash] = static_cast<int>(kinds.size());
    kinds.push_back(kind);
    initialValues.push_back(initial);
}

int ParameterTable::IndexOf(ParameterId id) const
{
    // A number can come straight from a caller, so both ends are checked.
    return id.hash >= 0 && id.hash < std::ssize(indexByHash) ? indexByHash[id.hash] : none;
}

} // namespace Platform
