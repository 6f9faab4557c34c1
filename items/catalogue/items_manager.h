#pragma once

#include "core/instance.h"

namespace Game {

class GameItem;

/// The catalogue: every `GameItem` on its object and the active objects beneath it, by ID.
class ItemsManager : public Component, public LazyInstance<ItemsManager> {
public:
    static void Describe(TypeInfo<ItemsManager>& type);

    /// Assembles the catalogue once.
    void Init();
    /// Collects the items again, depth first, and runs each one's `Init`.
    const std::map<int, Ref<GameItem>>& AssembleGameitems();
    /// An ID that is taken already is replaced once by `GenerateID`; false if it still clashes.
    bool AddItem(GameItem& item);
    /// Null when the ID is not in the catalogue.
    Ref<GameItem> GetItem(int id) const;
    template <class T>
    Ref<T> GetItem(int id) const
    {
        return dynamic_cast<T*>(GetItem(id).Get());
    }
    /// Gives the item an ID unique among live objects, different from run to run.
    static int GenerateID(GameItem& item);

    const std::map<int, Ref<GameItem>>& Items() const { return items; }
    /// Empties the catalogue; the items themselves stay.
    void Clear() { items.clear(); }
    bool IsInited() const { return inited; }

    bool ShowDebug = false;

private:
    void OnCreate() override { ReplaceInstance(); }

    std::map<int, Ref<GameItem>> items;
    bool inited = false;
};

} // namespace Game
