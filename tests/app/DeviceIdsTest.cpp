/*
 * Checks that the device's two identifiers survive the loss of either of their homes, the
 * preferences file and the UG file in the user data store. EnsureDeviceIds runs after the
 * preferences are opened: a complete UG copy is taken over into them, and a missing one is written
 * from the identifiers in use.
 */
#include "app/DeviceIds.h"

#include "app/UG.h"
#include "host/Preferences.h"
#include "host/ScopedContext.h"
#include "net/DeviceIdentity.h"
#include "resources/binary/BinarySerializer.h"
#include "resources/binary/TypeRegistry.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Quillane::Player::DramaApp {
namespace {

class DeviceIdsTest : public ::testing::Test {
protected:
    Host::Preferences& OpenPreferences() {
        // Puts a new Preferences object into the context, so opening again reads the file as a new
        // run would. Changes that were never saved would be lost here.
        return scoped.Get().Set(std::make_unique<Host::Preferences>(dir.Path() / "prefs.json"));
    }
    void WriteUg(std::string u, std::string g) {
        UG ids;
        ids.u = std::move(u);
        ids.g = std::move(g);
        ASSERT_TRUE(store.Write(UG::kFileName, *BinarySerializer::Serialize(ids)));
    }
    // None means that there is no file. The type has to be registered before the bytes can be read
    // back.
    std::optional<UG> ReadUg() {
        TypeRegistry types;
        types.Add<UG>();
        const auto bytes = store.Read(UG::kFileName);
        if (!bytes) return std::nullopt;
        return *BinarySerializer::Deserialize<UG>(*bytes, types);
    }

    Host::ScopedContext scoped;
    Testing::TempDir dir;
    // Declared after dir, whose path its initializer uses.
    UserDataStore store{dir.Path() / "data"};
};

TEST_F(DeviceIdsTest, PreferencesLostWhileTheStoreSurvivedKeepTheOldAccount) {
    WriteUg("0123456789abcdef0123456789abcdef", "fedcba9876543210fedcba9876543210");
    OpenPreferences();
    EnsureDeviceIds(store);
    EXPECT_EQ(DeviceIdentity::GetUuid(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(DeviceIdentity::GetGuid(), "fedcba9876543210fedcba9876543210");
    // Saved: a new run reading the preferences file sees them.
    OpenPreferences();
    EXPECT_EQ(DeviceIdentity::GetGuid(), "fedcba9876543210fedcba9876543210");
}

TEST_F(DeviceIdsTest, AFirstStartWritesTheFreshIdentifiersOnceAndNeverRewritesThem) {
    OpenPreferences();
    EnsureDeviceIds(store);
    const auto first = ReadUg();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->u, DeviceIdentity::GetUuid());
    EXPECT_EQ(first->g, DeviceIdentity::GetGuid());
    EXPECT_EQ(first->u.size(), 32u);
    EXPECT_NE(first->u, first->g);

    // Makes the preferences differ from the stored copy. The second call must leave that copy
    // alone, since it is what restores the account.
    Host::Preferences::Current().SetString("guid", "another");
    EnsureDeviceIds(store);
    EXPECT_EQ(ReadUg()->g, first->g);
}

TEST_F(DeviceIdsTest, AHalfEmptyOrUnreadableCopyLeavesThePreferencesAsTheyAre) {
    struct Row {
        const char* what;
        std::optional<std::pair<std::string, std::string>> ug;  // none: unreadable bytes
    };
    for (const Row& row : {Row{"guid missing", std::pair<std::string, std::string>{"u1", ""}},
                           Row{"uuid missing", std::pair<std::string, std::string>{"", "g1"}},
                           Row{"unreadable", std::nullopt}}) {
        SCOPED_TRACE(row.what);
        store.Delete(UG::kFileName);
        if (row.ug) {
            WriteUg(row.ug->first, row.ug->second);
        } else {
            // Three bytes that do not form a serialized UG.
            ASSERT_TRUE(store.Write(UG::kFileName, std::vector<std::uint8_t>{1, 2, 3}));
        }
        // Preferences saved by the row before would hide what this row does, so the file goes
        // before they are opened again.
        std::filesystem::remove(dir.Path() / "prefs.json");
        Host::Preferences& preferences = OpenPreferences();
        preferences.SetString("uuid", "kept-uuid");
        Testing::LogCapture log;
        EnsureDeviceIds(store);
        EXPECT_EQ(DeviceIdentity::GetUuid(), "kept-uuid");
        // One identifier alone is not adopted: the pair counts only when both are present. The log
        // must not reveal the value either.
        EXPECT_NE(DeviceIdentity::GetGuid(), "g1");
        for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find("g1"), std::string::npos);
    }
}

}  // namespace
}  // namespace Quillane::Player::DramaApp
