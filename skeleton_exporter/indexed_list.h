// A list that holds each value once, in the order added, and finds the index of a value
// without a search: bones are looked up for every mesh corner, key times for every key.
#pragma once
#include <unordered_map>
#include <vector>

template <class T>
class IndexedList {
public:
    int Count() const { return int(items.size()); }
    const T& operator[](int i) const { return items[size_t(i)]; }
    // The index of value, or -1.
    int Find(const T& value) const
    {
        auto found = indices.find(value);
        return found == indices.end() ? -1 : found->second;
    }
    // The index of value, appending it when it is new.
    int Add(const T& value)
    {
        auto added = indices.emplace(value, Count());
        if (added.second)
            items.push_back(value);
        return added.first->second;
    }

protected:
    std::vector<T> items;
    std::unordered_map<T, int> indices;
};
