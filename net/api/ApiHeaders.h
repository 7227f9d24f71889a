#pragma once

#include <string_view>

namespace Quillane::Player::DramaApp {

// The "X-" header names of the server API. "X-Status" is the reply header the connection
// reads; "X-langId" is named by no endpoint.
struct ApiHeaders {
    static constexpr std::string_view AppVersion = "X-appVersion";
    static constexpr std::string_view OsType = "X-osType";
    static constexpr std::string_view VersionCheck = "X-versionCheck";
    static constexpr std::string_view CountryCode = "X-countryCode";
    static constexpr std::string_view DeviceName = "X-deviceName";
    static constexpr std::string_view Status = "X-Status";
    static constexpr std::string_view IgnoreError = "X-ignoreError";
    static constexpr std::string_view Report = "X-report";
    static constexpr std::string_view Referrer = "X-referrer";
    static constexpr std::string_view Adid = "X-adid";
    static constexpr std::string_view Analytics = "X-analytics";
    static constexpr std::string_view PackageName = "X-packagename";
    static constexpr std::string_view AppType = "X-appType";
    static constexpr std::string_view LangId = "X-langId";
};

}  // namespace Quillane::Player::DramaApp
