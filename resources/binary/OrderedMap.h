#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Quillane::Player {

// A small map that keeps its keys in insertion order, as the stored dictionaries and
// the server's maps do. Lookup is linear: these maps hold a handful of entries.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) Set(e.first, e.second);
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    void reserve(std::size_t n) { entries_.reserve(n); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    template <class Key>
    V* Find(const Key& key) {
        for (Entry& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    template <class Key>
    const V* Find(const Key& key) const {
        for (const Entry& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    template <class Key>
    bool Contains(const Key& key) const {
        return Find(key) != nullptr;
    }

    // Adds a new key; false (and nothing changes) when the key is already there.
    bool Add(K key, V value) {
        if (Find(key)) return false;
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // Adds a key the caller knows is not there yet.
    void Append(K key, V value) { entries_.emplace_back(std::move(key), std::move(value)); }
    // Adds the key, or replaces its value in place (the key keeps its position).
    void Set(K key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        entries_.emplace_back(std::move(key), std::move(value));
    }
    template <class Key>
    bool Remove(const Key& key) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first == key) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    bool operator==(const OrderedMap& other) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace Quillane::Player
