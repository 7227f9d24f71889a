/*
 * Holds the resource handles of one state, loads them as a batch and hands them out by key.
 * Entries sit in a list in order of registration, and an index maps each key to its list position,
 * so both must change together. Requests are added first, TakeOver then swaps in handles the
 * previous set already loaded, and Load starts the rest. While a batch runs, new requests are
 * ignored and fetches give null. Fetches also feed the per-class windows that decide which entries
 * are retained for the next set.
 */
#include "resources/ResourceSet.h"

#include <algorithm>
#include <exception>

#include "host/Log.h"

namespace Quillane::Player {
namespace {

bool& CachingSwitch() {
    static bool enabled = true;
    return enabled;
}

}  // namespace

ResourceSet::~ResourceSet() {
    // Cuts the batch's way back to the set, so that CountDown can not reach a destroyed one.
    if (batch_) batch_->set = nullptr;
}

bool ResourceSet::CachingEnabled() { return CachingSwitch(); }

void ResourceSet::SetCachingEnabled(bool enabled) { CachingSwitch() = enabled; }

bool ResourceSet::IsRetained(const std::string& key) const {
    const Entry* entry = Find(key);
    return entry && entry->retained;
}

ResourceSet::Entry* ResourceSet::Find(const std::string& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->second;
}

const ResourceSet::Entry* ResourceSet::Find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->second;
}

void ResourceSet::Put(const std::string& key, Entry entry) {
    // Replacing in place keeps the entry's position in the list, and with it the iterator stored
    // in the index.
    if (Entry* existing = Find(key)) {
        // Only a handle that was never loaded is expected here; a loaded one still frees
        // its object rather than leaking it.
        if (existing->loaded && existing->resource && existing->resource != entry.resource) existing->resource->Release();
        *existing = std::move(entry);
        return;
    }
    entries_.emplace_back(key, std::move(entry));
    index_.emplace(key, std::prev(entries_.end()));
}

std::optional<ResourceSet::Entry> ResourceSet::Extract(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return std::nullopt;
    Entry entry = std::move(it->second->second);
    // The list node goes first, because its iterator is read from the index entry erased next.
    entries_.erase(it->second);
    index_.erase(it);
    return entry;
}

void ResourceSet::AddRequest(const std::vector<std::string>& names, Factory create) {
    if (loading_) return;
    std::string key = ResourceKey::Join(names);
    if (key.empty() || index_.count(key) > 0) return;  // the first registration wins
    Entry entry;
    entry.names = names;
    entry.resource = create();
    Put(key, std::move(entry));
}

// A new limit trims nothing by itself; the next Touch of the window applies it.
void ResourceSet::SetLimitFor(std::type_index resourceClass, int count) {
    if (!CachingEnabled()) return;
    if (!limits_) limits_.emplace();
    (*limits_)[resourceClass].limit = count;
}

Resource* ResourceSet::Fetch(const std::string& key) {
    if (key.empty() || loading_) return nullptr;
    Entry* entry = Find(key);
    if (!entry || !entry->resource) return nullptr;
    if (limits_) {
        // typeid of the dereferenced handle gives its most derived class, so a subclass does not
        // share its base's window.
        const Resource& resource = *entry->resource;
        auto window = limits_->find(std::type_index(typeid(resource)));
        if (window != limits_->end()) Touch(window->second, key);
    }
    return entry->resource.get();
}

// Moves the key to the front and drops the retained flag of keys beyond the limit. With limit 2
// and order [b, a], fetching c gives [c, b, a]; a loses its flag and [c, b] remains.
void ResourceSet::Touch(TypeLimit& window, const std::string& key) {
    std::vector<std::string>& order = window.order;
    auto found = std::find(order.begin(), order.end(), key);
    if (found == order.end()) {
        Entry* entry = Find(key);
        if (!entry || !entry->resource) return;
        entry->retained = true;
        order.insert(order.begin(), key);
    } else if (found != order.begin()) {
        std::rotate(order.begin(), found, found + 1);
    }
    if (window.limit < 1 || order.size() <= static_cast<std::size_t>(window.limit)) return;
    for (std::size_t i = static_cast<std::size_t>(window.limit); i < order.size(); ++i) {
        if (Entry* dropped = Find(order[i])) dropped->retained = false;
    }
    order.resize(static_cast<std::size_t>(window.limit));
}

// 1. With keepRetained and windows in the previous set: its retained entries move over
//    (replacing this set's own under the same key), and its windows replace this set's.
// 2. Every key this set holds that the previous set also holds takes the previous
//    entry, loaded handle and flags included; this set's fresh handle is dropped.
// The previous set is left with what neither state wants.
void ResourceSet::TakeOver(ResourceSet* previous, bool keepRetained) {
    if (!previous || previous == this) return;
    if (keepRetained && previous->limits_) {
        for (auto it = previous->entries_.begin(); it != previous->entries_.end();) {
            // Taken before Extract erases the node that it points to.
            auto next = std::next(it);
            if (it->second.retained) {
                // A copy, since Extract destroys the entry that holds the original.
                std::string key = it->first;
                Put(key, *previous->Extract(key));
            }
            it = next;
        }
        limits_ = std::move(previous->limits_);
        // A moved-from optional still counts as engaged, so it is emptied explicitly.
        previous->limits_.reset();
    }
    // Example with windows kept: the previous set holds a and a retained b, this one fresh a and
    // c. Step one appends b, this step swaps in the old a, and the result is a, c, b with only c
    // left to load.
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) keys.push_back(key);
    for (const std::string& key : keys) {
        if (std::optional<Entry> reused = previous->Extract(key)) Put(key, std::move(*reused));
    }
}

void ResourceSet::Load(std::function<void()> onComplete) {
    // A call during a running batch joins it: its callback runs with the others, and no handle is
    // started twice.
    if (loading_ && batch_) {
        batch_->onComplete.push_back(std::move(onComplete));
        return;
    }
    if (entries_.empty()) {
        if (onComplete) onComplete();
        return;
    }
    loading_ = true;

    struct Item {
        std::string key;
        std::shared_ptr<Resource> resource;
    };
    std::vector<Item> items;
    items.reserve(entries_.size());
    // These shared copies keep each handle alive during its own Load call, even if a completion
    // destroys the set.
    for (const auto& [key, entry] : entries_) items.push_back({key, entry.resource});

    auto batch = std::make_shared<Batch>();
    batch->set = this;
    // Counts reused entries too; the loop ticks them off at their turn. With three entries, one
    // already loaded, the count starts at 3, so the callbacks can not run before the loop reaches
    // the last entry.
    batch->remaining = items.size();
    batch->done.assign(items.size(), false);
    batch->onComplete.push_back(std::move(onComplete));
    batch_ = batch;
    const std::weak_ptr<Batch> weak = batch;
    // Leaves the set as the batch's lasting owner: once the set drops it, weak expires and late
    // completions do nothing.
    batch.reset();

    for (std::size_t i = 0; i < items.size(); ++i) {
        // A completion may have ended the batch and destroyed or refilled the set.
        if (weak.expired()) return;
        Entry* entry = Find(items[i].key);
        if (!entry || entry->resource != items[i].resource || entry->loaded) {
            // An entry that was removed, replaced or already loaded must still be counted, or the
            // batch would never finish.
            CountDown(weak, i);
            continue;
        }
        // Marked before the call: a synchronous completion may run onComplete, which may
        // destroy the set.
        entry->loaded = true;
        // Copied because the entry may vanish while Load is still reading the names.
        const std::vector<std::string> names = entry->names;
        try {
            items[i].resource->Load(names, [weak, i] { CountDown(weak, i); });
        } catch (const std::exception& error) {
            Host::Log::Warning("resource " + items[i].key + " failed to load: " + error.what());
            // If the handle completed before it threw, this call changes nothing. The entry stays
            // marked as loaded, so a later Load does not retry it.
            CountDown(weak, i);
        } catch (...) {
            Host::Log::Warning("resource " + items[i].key + " failed to load");
            CountDown(weak, i);
        }
    }
}

void ResourceSet::CountDown(const std::weak_ptr<Batch>& weak, std::size_t index) {
    std::shared_ptr<Batch> batch = weak.lock();
    if (!batch || batch->done[index]) return;  // a second completion of one entry counts once
    batch->done[index] = true;
    if (--batch->remaining > 0) return;
    std::vector<std::function<void()>> callbacks = std::move(batch->onComplete);
    if (ResourceSet* set = batch->set) {
        // The set is reopened before the callbacks run, so they can fetch, start another load or
        // destroy the set. The local batch and callback list stay valid meanwhile.
        set->loading_ = false;
        set->batch_.reset();
    }
    for (std::function<void()>& callback : callbacks) {
        if (callback) callback();
    }
}

void ResourceSet::ReleaseAll() {
    // The set is emptied before the first Release, so a call back into it finds no half-released
    // entries.
    Entries released = std::move(entries_);
    entries_.clear();
    index_.clear();
    limits_.reset();
    for (auto& [key, entry] : released) {
        if (entry.resource) entry.resource->Release();
    }
}

}  // namespace Quillane::Player
