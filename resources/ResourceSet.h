#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "resources/IResourceGetter.h"
#include "resources/IResourceRegistry.h"
#include "resources/Resource.h"

namespace Quillane::Player {

// The files of one prepared state: typed handles keyed by their names, loaded together
// with one completion, read back by type, released together by the owner. A set can take
// over the loaded handles of the previous set, and keeps a window of recently fetched
// handles per resource class alive across states.
//
// Use per preparation: Add/SetLimit, at most one TakeOver, Load, Get, ReleaseAll.
class ResourceSet final : public IResourceRegistry, public IResourceGetter {
public:
    ResourceSet() = default;
    ~ResourceSet();
    ResourceSet(const ResourceSet&) = delete;
    ResourceSet& operator=(const ResourceSet&) = delete;

    // Loads every entry not loaded yet, then calls onComplete once; with nothing to load,
    // or when every entry came loaded from a previous set, before returning. A load that
    // raises counts as a failed load. A second Load while one runs completes with it.
    // Destroying the set drops a pending onComplete.
    void Load(std::function<void()> onComplete);
    // Releases every handle in registration order and empties the set; `loading` stays.
    void ReleaseAll();
    // Moves what this set can reuse out of the previous one (see the .cpp).
    void TakeOver(ResourceSet* previous, bool keepRetained);

    bool IsLoading() const { return loading_; }
    std::size_t Count() const { return entries_.size(); }
    bool Contains(const std::string& key) const { return index_.count(key) > 0; }
    // Whether the entry sits inside its class's retention window.
    bool IsRetained(const std::string& key) const;

    // Process-wide switch; with it off SetLimit does nothing. On by default.
    static bool CachingEnabled();
    static void SetCachingEnabled(bool enabled);

protected:
    void AddRequest(const std::vector<std::string>& names, Factory create) override;
    void SetLimitFor(std::type_index resourceClass, int count) override;
    Resource* Fetch(const std::string& key) override;

private:
    struct Entry {
        std::vector<std::string> names;
        bool loaded = false;
        bool retained = false;
        std::shared_ptr<Resource> resource;
    };
    struct TypeLimit {
        int limit = 0;
        std::vector<std::string> order;  // keys, most recently fetched first
    };
    // One running Load: the count-down shared by the completions of its entries, which
    // may arrive after the set is gone.
    struct Batch {
        ResourceSet* set = nullptr;
        std::size_t remaining = 0;
        std::vector<bool> done;
        std::vector<std::function<void()>> onComplete;
    };
    using Entries = std::list<std::pair<std::string, Entry>>;
    using Limits = std::unordered_map<std::type_index, TypeLimit>;

    Entry* Find(const std::string& key);
    const Entry* Find(const std::string& key) const;
    // Stores the entry under the key: in place of an existing one (which is dropped), or last.
    void Put(const std::string& key, Entry entry);
    std::optional<Entry> Extract(const std::string& key);
    void Touch(TypeLimit& window, const std::string& key);
    static void CountDown(const std::weak_ptr<Batch>& batch, std::size_t index);

    std::optional<Limits> limits_;
    bool loading_ = false;
    Entries entries_;
    std::unordered_map<std::string, Entries::iterator> index_;
    std::shared_ptr<Batch> batch_;
};

}  // namespace Quillane::Player
