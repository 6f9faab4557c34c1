#pragma once

#include "platform/base/error.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Platform {

/// A small table that keeps its entries in the order they were added. Look-ups are linear.
template <class Key, class Mapped>
class OrderedMap {
public:
    using Entry = std::pair<Key, Mapped>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : entries(entries) {}

    /// The value under `key`, or null. Adding or removing an entry ends the pointer's life.
    template <class Probe>
    const Mapped* Find(const Probe& key) const
    {
        for (const Entry& entry : entries) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }

    template <class Probe>
    Mapped* Find(const Probe& key)
    {
        return const_cast<Mapped*>(std::as_const(*this).Find(key));
    }

    template <class Probe>
    bool Contains(const Probe& key) const
    {
        return Find(key) != nullptr;
    }

    /// Throws when the key is missing.
    const Mapped& At(const Key& key) const
    {
        const Mapped* found = Find(key);
        if (!found)
            throw Error("the key is not in the table");
        return *found;
    }

    Mapped& At(const Key& key) { return const_cast<Mapped&>(std::as_const(*this).At(key)); }

    /// Adds the key when it is missing.
    Mapped& operator[](const Key& key)
    {
        Mapped* found = Find(key);
        return found ? *found : entries.emplace_back(key, Mapped{}).second;
    }

    template <class Probe>
    bool Remove(const Probe& key)
    {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { entries.clear(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

} // namespace Platform
