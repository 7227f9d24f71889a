/*
 * Checks how the installation's identifiers are created, stored and read back through the
 * preferences file. Each test calls Open first, because the identity functions take no store as
 * argument and work on the one installed in the context. Opening again on the same file stands for
 * a new start of the app. The last test leaves the store out and examines the random id source
 * directly.
 */
#include "net/DeviceIdentity.h"

#include "host/Preferences.h"
#include "host/ScopedContext.h"
#include "host/SecureIdSource.h"
#include "host/SequentialIdSource.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace Quillane::Player::DramaApp {
namespace {

// The stored form: 32 lowercase hex digits, so a GUID of 36 characters must have lost its four
// hyphens.
bool IsIdentifier(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

class DeviceIdentityTest : public ::testing::Test {
protected:
    // Installs a new store on the same path each time. A second call replaces the first store, so
    // only what was written to the file carries over.
    Host::Preferences& Open() { return scoped_.Get().Set(std::make_unique<Host::Preferences>(file_)); }

    Host::ScopedContext scoped_;
    Testing::TempDir dir_;
    // Built from dir_, which must therefore be declared before it.
    std::filesystem::path file_ = dir_.Path() / "prefs.json";
};

TEST_F(DeviceIdentityTest, FreshInstallCreatesTwoDifferentIdentifiersOnceAndKeepsThem) {
    Open();
    const std::string uuid = DeviceIdentity::GetOrCreateUuid();
    const std::string guid = DeviceIdentity::GetOrCreateGuid();
    EXPECT_TRUE(IsIdentifier(uuid)) << uuid;
    EXPECT_TRUE(IsIdentifier(guid)) << guid;
    EXPECT_NE(uuid, guid);
    EXPECT_EQ(DeviceIdentity::GetOrCreateUuid(), uuid);
    EXPECT_EQ(DeviceIdentity::GetOrCreateGuid(), guid);

    // Saved at once: a new run reading the file sees the same values.
    Open();
    EXPECT_EQ(DeviceIdentity::GetUuid(), uuid);
    // The creating call is used on purpose: had the value not been saved, it would return a
    // different one here.
    EXPECT_EQ(DeviceIdentity::GetOrCreateGuid(), guid);
}

TEST_F(DeviceIdentityTest, GettersNeverCreate) {
    Open();
    EXPECT_EQ(DeviceIdentity::GetUuid(), "");
    EXPECT_EQ(DeviceIdentity::GetGuid(), "");
    // Reading must not even write an empty store, so both the file and the key stay absent.
    EXPECT_FALSE(std::filesystem::exists(file_));
    EXPECT_FALSE(Host::Preferences::Current().HasKey("uuid"));
}

TEST_F(DeviceIdentityTest, StoredValuesAreUsedAsTheyStandAndEmptyOnesAreReplaced) {
    Host::Preferences& preferences = Open();
    // Text that is no identifier is returned unchanged. Only an empty value counts as missing and
    // is replaced.
    preferences.SetString("uuid", "Not Hex At All");
    preferences.SetString("guid", "");
    EXPECT_EQ(DeviceIdentity::GetOrCreateUuid(), "Not Hex At All");
    EXPECT_TRUE(IsIdentifier(DeviceIdentity::GetOrCreateGuid()));
}

TEST_F(DeviceIdentityTest, IdentifiersComeFromTheInstalledSourceWithoutHyphens) {
    Open();
    DeviceIdentity::InstallIdSource(std::make_unique<Host::SequentialIdSource>(0xabc));
    // The source counts up from its start value, so uuid takes abc and guid the next one, abd.
    // This also shows that one id is drawn per identifier.
    EXPECT_EQ(DeviceIdentity::GetOrCreateUuid(), "00000000000000000000000000000abc");
    EXPECT_EQ(DeviceIdentity::GetOrCreateGuid(), "00000000000000000000000000000abd");
}

TEST_F(DeviceIdentityTest, DerivedUserNameIsTheMd5OfUuidAndPackage) {
    Host::Preferences& preferences = Open();
    preferences.SetString("uuid", "0123456789abcdef0123456789abcdef");
    const std::string derived = DeviceIdentity::GetOrCreateDebugUUID("com.example.story");
    EXPECT_EQ(derived, "fb4674d6f8105dff9ce3be07a23e3fe7");
    EXPECT_EQ(DeviceIdentity::GetOrCreateDebugUUID("com.example.story"), derived);
    // Another package gives another name from the same uuid, and the check below shows that
    // deriving leaves the stored uuid unchanged.
    EXPECT_NE(DeviceIdentity::GetOrCreateDebugUUID("com.example.other"), derived);
    EXPECT_EQ(DeviceIdentity::GetUuid(), "0123456789abcdef0123456789abcdef");
}

TEST_F(DeviceIdentityTest, TheGuidIsNeverLogged) {
    // Starts before the store is opened, so messages written while the guid is created are
    // captured too.
    Testing::LogCapture log;
    Open();
    const std::string guid = DeviceIdentity::GetOrCreateGuid();
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find(guid), std::string::npos) << entry.text;
}

TEST(SecureIdSourceTest, GivesDistinctVersion4Guids) {
    Host::SecureIdSource source;
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::string id = source.NewId();
        // Stops the test on a wrong length, since the lines below index fixed positions. Character
        // 14 is the version digit, and character 19 must be 8, 9, a or b because its top two bits
        // are fixed.
        ASSERT_EQ(id.size(), 36u);
        EXPECT_EQ(id[8], '-');
        EXPECT_EQ(id[13], '-');
        EXPECT_EQ(id[14], '4');
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 2000u);
}

}  // namespace
}  // namespace Quillane::Player::DramaApp
