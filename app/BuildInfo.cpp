/*
 * Reads the build's JSON record into a BuildInfo and hands its fields to the log and the crash
 * metadata.
 */
#include "app/BuildInfo.h"

#include "app/CrashReportMetadata.h"
#include "host/Log.h"

#include <nlohmann/json.hpp>

// Written by the build (app/CMakeLists.txt) from the project version, the build date and
// the source revision.
extern const char* const kQuillaneBuildInfoJson;

namespace Quillane::Player::DramaApp {
namespace {

// A missing key or a value that is not a string reads as an empty string, so a partial record
// still gives a BuildInfo.
std::string TextOf(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::optional<BuildInfo> BuildInfo::Load() {
    return Parse(kQuillaneBuildInfoJson);
}

std::optional<BuildInfo> BuildInfo::Parse(std::optional<std::string_view> json) {
    if (!json) return std::nullopt;
    const auto object = nlohmann::json::parse(*json, nullptr, false);
    // Malformed text parses to a discarded value, which is not an object either, so this one test
    // covers both cases.
    if (!object.is_object()) return std::nullopt;
    return BuildInfo{TextOf(object, "buildID"), TextOf(object, "date"), TextOf(object, "gitCommit")};
}

void BuildInfo::Announce(const std::optional<BuildInfo>& info) {
    if (!info) return;
    Host::Log::Info("build " + info->buildID + " of " + info->date + ", revision " + info->gitCommit);
    CrashReportMetadata::SetBuildId(info->buildID);
    CrashReportMetadata::SetGitCommit(info->gitCommit);
}

}  // namespace Quillane::Player::DramaApp
