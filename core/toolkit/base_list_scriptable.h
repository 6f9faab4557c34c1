#pragma once

#include "core/game.h"

namespace Game {

/// An asset that is one authored list. A subclass needs only `REGISTER_CLASS(CarList, Asset)`.
template <class T>
class BaseListScriptable : public Asset {
public:
    template <std::derived_from<BaseListScriptable> List>
    static void Describe(TypeInfo<List>& type)
    {
        type.Field("m_Details", &BaseListScriptable::m_Details);
    }

    /// Throws outside the list.
    T& operator[](int index) { return m_Details.at(index); }
    const T& operator[](int index) const { return m_Details.at(index); }
    int Count() const { return static_cast<int>(m_Details.size()); }
    void Clear() { m_Details.clear(); }
    void Add(T entry) { m_Details.push_back(std::move(entry)); }

    auto begin() const { return m_Details.begin(); }
    auto end() const { return m_Details.end(); }

    std::vector<T> m_Details;
};

} // namespace Game
