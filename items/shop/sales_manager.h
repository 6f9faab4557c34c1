#pragma once

#include "core/instance.h"

namespace Game {

/// Once a day, a few random items of the shop go on sale at 10, 20 or 30 percent off, for the rest of that day and
/// over restarts.
class SalesManager : public Component, public PlainInstance<SalesManager> {
public:
    static void Describe(TypeInfo<SalesManager>& type);

    /// The registered one or, while there is none, an active one in the loaded scenes.
    static Ref<SalesManager> Instance();

    static constexpr std::string_view lastSalesUpdateKey = "SalesUpdateTime";
    static constexpr std::string_view currentSalesKey = "CurrentSales";

    /// After the bought-items store is loaded.
    void Init();
    /// Draws new sales on a new day, or reads today's.
    void UpdateSales();
    /// The percentage off, 0 without a sale.
    static float GetSale(int itemID);
    /// With the badge's text, empty for a percentage that has none.
    int GetSale(int itemID, std::string& saleText) const;

    static const OrderedMap<int, int>& CurrentSales() { return currentSales; }

    bool DebugLog = false;
    std::vector<std::string> SalesText; ///< for 10, 20 and 30 %
    int SalesCount = 2;
    const std::vector<int> SalesValues{10, 20, 30};

private:
    static constexpr int drawBudget = 10000;

    static inline OrderedMap<int, int> currentSales;
    int64_t lastSalesUpdateTime = 0;
    bool inited = false;
};

} // namespace Game
