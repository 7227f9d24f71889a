#pragma once

#include <memory>

#include "resources/cache/AssetCacheSettings.h"
#include "resources/providers/RequestRunner.h"

namespace Quillane::Player {

class ResProvider;

// What the resources keep process-wide, in the current context: the asset caches'
// settings, the runner of all web providers, the runner of all asset caches and the
// current provider. Members go in reverse order, so the provider (which may hold caches
// with requests on the runners) is released before the runners, and the runners before
// the settings they were sized by.
struct ResourcesGlobals {
    AssetCacheSettings cacheSettings;
    RequestRunner webRunner;
    RequestRunner assetRunner;
    std::shared_ptr<ResProvider> provider;

    ResourcesGlobals();
    ~ResourcesGlobals();
    static ResourcesGlobals& Current();
};

}  // namespace Quillane::Player
