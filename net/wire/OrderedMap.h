#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillane::Player::DramaApp {

// A string-keyed map that keeps its insertion order, as the server's maps are read and
// written in the order their entries were added. Setting a key again replaces its value
// in place, so the key keeps its first position.
template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) {
            (*this)[entry.first] = entry.second;
        }
    }

    // The value under `key`, added at the end (value-initialised) when it is not there yet.
    V& operator[](std::string_view key) {
        auto found = index_.find(key);
        if (found != index_.end()) {
            return entries_[found->second].second;
        }
        index_.emplace(std::string(key), entries_.size());
        entries_.emplace_back(std::string(key), V{});
        return entries_.back().second;
    }

    // Adds the entry only when the key is new; returns whether it was added.
    bool TryAdd(std::string_view key, V value) {
        if (index_.find(key) != index_.end()) {
            return false;
        }
        (*this)[key] = std::move(value);
        return true;
    }

    const V* Find(std::string_view key) const {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    std::vector<Entry> entries_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace Quillane::Player::DramaApp
