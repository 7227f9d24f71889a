/*
 * Hands out the settings held in the resources' globals, by reference, not copied.
 */
#include "resources/cache/AssetCacheSettings.h"

#include "resources/ResourcesGlobals.h"

namespace Quillane::Player {

AssetCacheSettings& AssetCacheSettings::Current() {
    return ResourcesGlobals::Current().cacheSettings;
}

}  // namespace Quillane::Player
