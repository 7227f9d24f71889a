#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillane::Player {

// Values by string key, most recently added or fetched first, with a size limit (below 1
// means no bound). Lookups scan the list: the limits in use are small. An empty key
// counts as none and is ignored.
template <class T>
class MruCache {
public:
    explicit MruCache(int limit) : limit_(limit) {}

    // Stores or replaces the key's value and makes it the most recent.
    void Add(std::string_view key, T value) {
        if (key.empty()) return;
        auto found = FindEntry(key);
        if (found != entries_.end()) {
            found->second = std::move(value);
            std::rotate(entries_.begin(), found, found + 1);
        } else {
            entries_.emplace(entries_.begin(), std::string(key), std::move(value));
        }
        if (limit_ >= 1 && entries_.size() > static_cast<std::size_t>(limit_)) {
            entries_.erase(entries_.begin() + limit_, entries_.end());
        }
    }

    // The key's value made the most recent, or T's default value when absent (the order
    // stays as it was).
    T Get(std::string_view key) {
        if (key.empty()) return T{};
        auto found = FindEntry(key);
        if (found == entries_.end()) return T{};
        std::rotate(entries_.begin(), found, found + 1);
        return entries_.front().second;
    }

    void Clear() { entries_.clear(); }
    int Count() const { return static_cast<int>(entries_.size()); }

    // Keys, most recent first.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        keys.reserve(entries_.size());
        for (const auto& entry : entries_) keys.push_back(entry.first);
        return keys;
    }

private:
    using Entries = std::vector<std::pair<std::string, T>>;

    typename Entries::iterator FindEntry(std::string_view key) {
        return std::find_if(entries_.begin(), entries_.end(), [key](const auto& entry) { return entry.first == key; });
    }

    Entries entries_;
    int limit_;
};

}  // namespace Quillane::Player
