#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace Quillane::Player {

// A small map that keeps its keys in insertion order, as the stored dictionaries and the
// server's maps do. Setting a key again replaces its value in place, so the key keeps its
// first position. Most maps hold a handful of entries and are searched linearly; past
// kIndexFrom entries a sorted index takes over, so a large map read from outside input can
// not make filling it quadratic.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;
    static constexpr std::size_t kIndexFrom = 16;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) Set(e.first, e.second);
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    void reserve(std::size_t n) { entries_.reserve(n); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    template <class Key>
    V* Find(const Key& key) {
        const std::size_t at = PositionOf(key);
        return at == kNone ? nullptr : &entries_[at].second;
    }
    template <class Key>
    const V* Find(const Key& key) const {
        const std::size_t at = PositionOf(key);
        return at == kNone ? nullptr : &entries_[at].second;
    }
    template <class Key>
    bool Contains(const Key& key) const {
        return PositionOf(key) != kNone;
    }

    // Adds a new key; false (and nothing changes) when the key is already there.
    bool Add(K key, V value) {
        if (Contains(key)) return false;
        Append(std::move(key), std::move(value));
        return true;
    }
    // Adds a key the caller knows is not there yet.
    void Append(K key, V value) {
        entries_.emplace_back(std::move(key), std::move(value));
        if (!index_.empty()) {
            index_.emplace(entries_.back().first, entries_.size() - 1);
        } else if (entries_.size() > kIndexFrom) {
            Reindex();
        }
    }
    // Adds the key, or replaces its value in place.
    void Set(K key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        Append(std::move(key), std::move(value));
    }
    // The value under key, added at the end (value-initialised) when it is not there yet.
    template <class Key>
    V& operator[](const Key& key) {
        if (V* existing = Find(key)) return *existing;
        Append(K(key), V{});
        return entries_.back().second;
    }
    template <class Key>
    bool Remove(const Key& key) {
        const std::size_t at = PositionOf(key);
        if (at == kNone) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        index_.clear();
        if (entries_.size() > kIndexFrom) Reindex();
        return true;
    }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    template <class Key>
    std::size_t PositionOf(const Key& key) const {
        if (!index_.empty()) {
            const auto found = index_.find(key);
            return found == index_.end() ? kNone : found->second;
        }
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].first == key) return i;
        return kNone;
    }
    void Reindex() {
        for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    }

    std::vector<Entry> entries_;
    // Empty while the map is small.
    std::map<K, std::size_t, std::less<>> index_;
};

}  // namespace Quillane::Player
