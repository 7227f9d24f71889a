/*
 * Checks the build record on its way from the program into the log and the crash reporter's
 * metadata, and how absent values are treated there. The metadata outlives a single test, so the
 * tests look up the keys they set or compare with a copy taken beforehand.
 */
#include "app/BuildInfo.h"

#include "app/CrashReportMetadata.h"
#include "host/CrashReporter.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace Quillane::Player::DramaApp {
namespace {

TEST(BuildInfoTest, TheBuildCarriesItsRecordAndItReachesTheCrashMetadata) {
    const auto info = BuildInfo::Load();
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->buildID.empty());
    EXPECT_FALSE(info->gitCommit.empty());
    EXPECT_EQ(info->date.size(), 10u);  // YYYY-MM-DD

    Testing::LogCapture log;
    BuildInfo::Announce(info);
    EXPECT_EQ(log.Texts(Host::LogLevel::Info).size(), 1u);
    const auto metadata = Host::CrashReporter::UserMetadata();
    EXPECT_EQ(metadata.at("buildID"), info->buildID);
    EXPECT_EQ(metadata.at("gitCommit"), info->gitCommit);
}

TEST(BuildInfoTest, WithoutARecordNothingIsLoggedNorSet) {
    // No text at all, valid JSON that is not an object, and text that is not JSON: Parse gives
    // nothing for all three instead of throwing.
    for (const auto text : {std::optional<std::string_view>{}, std::optional<std::string_view>{"[1, 2]"},
                            std::optional<std::string_view>{"{not json"}}) {
        EXPECT_FALSE(BuildInfo::Parse(text));
    }
    // The metadata is process-wide: compare with what an earlier test may have left.
    const auto before = Host::CrashReporter::UserMetadata();
    Testing::LogCapture log;
    BuildInfo::Announce(std::nullopt);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(Host::CrashReporter::UserMetadata(), before);
}

TEST(CrashReportMetadataTest, NoneIsStoredAsTheEmptyText) {
    CrashReportMetadata::SetUserId("12345");
    CrashReportMetadata::SetAd("ua");
    // Overwrites "ua" from the line before, which shows that none clears an earlier value and does
    // not merely skip the update.
    CrashReportMetadata::SetAd(std::nullopt);
    CrashReportMetadata::SetUi(std::nullopt);
    const auto metadata = Host::CrashReporter::UserMetadata();
    EXPECT_EQ(metadata.at("userID"), "12345");
    EXPECT_EQ(metadata.at("ad"), "");
    EXPECT_EQ(metadata.at("ui"), "");
}

}  // namespace
}  // namespace Quillane::Player::DramaApp
