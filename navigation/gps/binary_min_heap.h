// A binary min-heap over a growing array, ordered by the items' own `CompareTo`.
#pragma once

#include "platform/base/error.h"

#include <utility>
#include <vector>

/// `T::CompareTo(const T&)` answers below 0 when the item is smaller. The array starts with 15 slots and grows to
/// 2n + 1 when full, so it holds complete levels of the tree.
template <class T>
class BinaryMinHeap {
public:
    static constexpr int RootIndex = 0;
    static constexpr int StartArrayLength = 15;

    BinaryMinHeap() : itemsArray(StartArrayLength) {}

    void AddItem(T value)
    {
        if (nextItemIndex == static_cast<int>(itemsArray.size()))
            itemsArray.resize(2 * itemsArray.size() + 1);
        int index = nextItemIndex++;
        itemsArray[index] = std::move(value);
        while (index > RootIndex) {
            const int parent = (index - 1) / 2;
            if (itemsArray[index].CompareTo(itemsArray[parent]) >= 0)
                break;
            std::swap(itemsArray[index], itemsArray[parent]);
            index = parent;
        }
    }

    T ExtractRootItem()
    {
        RequireItems();
        T root = std::move(itemsArray[RootIndex]);
        --nextItemIndex;
        if (nextItemIndex > 0) {
            itemsArray[RootIndex] = std::move(itemsArray[nextItemIndex]);
            SiftDown(RootIndex);
        }
        itemsArray[nextItemIndex] = T{};
        return root;
    }

    const T& GetRootItem() const
    {
        RequireItems();
        return itemsArray[RootIndex];
    }

    bool IsEmpty() const { return nextItemIndex == 0; }
    int Count() const { return nextItemIndex; }
    /// Slots in the array, used or not.
    int Capacity() const { return static_cast<int>(itemsArray.size()); }

    void Clear()
    {
        for (T& item : itemsArray)
            item = T{};
        nextItemIndex = 0;
    }

    /// Takes `data` as the storage, every element counted, and orders it.
    void BuildHeap(std::vector<T> data)
    {
        itemsArray = std::move(data);
        nextItemIndex = static_cast<int>(itemsArray.size());
        for (int index = nextItemIndex / 2 - 1; index >= RootIndex; --index)
            SiftDown(index);
    }

private:
    void RequireItems() const
    {
        if (IsEmpty())
            Platform::Fail("The heap is empty");
    }

    void SiftDown(int index)
    {
        for (;;) {
            const int left = 2 * index + 1;
            if (left >= nextItemIndex)
                return;
            const int right = left + 1;
            const int lower =
                right >= nextItemIndex || itemsArray[left].CompareTo(itemsArray[right]) < 0 ? left : right;
            if (itemsArray[index].CompareTo(itemsArray[lower]) <= 0)
                return;
            std::swap(itemsArray[index], itemsArray[lower]);
            index = lower;
        }
    }

    std::vector<T> itemsArray;
    int nextItemIndex = 0;
};
