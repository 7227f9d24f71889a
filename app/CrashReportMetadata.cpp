#include "app/CrashReportMetadata.h"

#include "host/CrashReporter.h"

namespace Quillane::Player::DramaApp {

void CrashReportMetadata::SetMetadata(std::string_view key, std::optional<std::string_view> value) {
    Host::CrashReporter::SetUserMetadata(key, value.value_or(std::string_view{}));
}

}  // namespace Quillane::Player::DramaApp
