#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quillane::Player::DramaApp {

// What the build recorded about itself, a JSON object among the program's built-in texts.
struct BuildInfo {
    static constexpr std::string_view kResourceName = "build-info";

    std::string buildID;
    std::string date;
    std::string gitCommit;

    // The record the build left; none when the program carries none or it is not a JSON
    // object.
    static std::optional<BuildInfo> Load();
    static std::optional<BuildInfo> Parse(std::optional<std::string_view> json);

    // At start-up: logs the build and copies its id and commit into the crash metadata;
    // without a record it does neither.
    static void Announce(const std::optional<BuildInfo>& info);
};

}  // namespace Quillane::Player::DramaApp
