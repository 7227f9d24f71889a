#pragma once

#include <optional>
#include <string_view>

namespace Quillane::Player::DramaApp {

// The one writer of the crash reporter's user metadata: which build, user, ad network and
// screen were current. A none value is stored as the empty text.
class CrashReportMetadata {
public:
    static void SetMetadata(std::string_view key, std::optional<std::string_view> value);

    static void SetBuildId(std::optional<std::string_view> value) { SetMetadata("buildID", value); }
    static void SetGitCommit(std::optional<std::string_view> value) { SetMetadata("gitCommit", value); }
    static void SetUserId(std::optional<std::string_view> value) { SetMetadata("userID", value); }
    // The network showing an ad ("ua", "tj", "am", "tjw"); none when none is.
    static void SetAd(std::optional<std::string_view> value) { SetMetadata("ad", value); }
    // The open screen ("mm", "sh", "us", "ss", "gs", "mg"); none when none is.
    static void SetUi(std::optional<std::string_view> value) { SetMetadata("ui", value); }
};

}  // namespace Quillane::Player::DramaApp
