#include "resources/cache/AssetCacheSettings.h"

#include "host/Context.h"

namespace Quillane::Player {

AssetCacheSettings& AssetCacheSettings::Current() {
    return Host::Context::Current().Get<AssetCacheSettings>();
}

}  // namespace Quillane::Player
