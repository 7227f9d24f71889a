/*
 * Checks that player settings survive the trip to a file and back, fall back to defaults when the
 * file is missing or unreadable, and are saved sparingly. Read and Write go to the store directly;
 * a SettingsWriter serves changes that come in a run, applying each at once and writing the file
 * after a pause or when flushed.
 */
#include "app/LocalUserSettings.h"

#include "app/SettingsWriter.h"
#include "resources/userdata/UserDataStore.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProbeModule.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Quillane::Player::DramaApp {
namespace {

using Testing::ProbeA;

class LocalUserSettingsTest : public Testing::EngineFixture {
protected:
    Testing::TempDir dir;
    UserDataStore store{dir.Path()};

    // Looks at the file itself, since Read gives defaults for a missing one and so can't tell.
    bool Exists() const { return std::filesystem::exists(store.RootPath() / "cfg.dat"); }
};

TEST_F(LocalUserSettingsTest, AMissingFileGivesTheDefaultsUnderTheNameAsked) {
    const LocalUserSettings settings = LocalUserSettings::Read(store, "cfg.dat");
    // The name is kept even though no file was found, so a later Write knows where to go.
    EXPECT_EQ(settings.fileName, "cfg.dat");
    EXPECT_FLOAT_EQ(settings.volume, 1.0f);
    EXPECT_FLOAT_EQ(settings.textBoxAlpha, 0.6f);
    EXPECT_FLOAT_EQ(settings.textSpeed, 0.5f);
    EXPECT_EQ(settings.language, "");
    EXPECT_EQ(settings.lastAskedForReviewTime, 0);
    EXPECT_FALSE(settings.userReviewedAsPerfect);
}

TEST_F(LocalUserSettingsTest, WhatIsWrittenReadsBackWithItsPlayerSettings) {
    LocalUserSettings settings = LocalUserSettings::Read(store, "cfg.dat");
    settings.volume = 0.25f;
    settings.textSpeed = 0.9f;
    settings.language = "fr";
    settings.lastAskedForReviewTime = 1'700'000'000;
    settings.userReviewedAsPerfect = true;
    ASSERT_TRUE(settings.Write(store));

    const LocalUserSettings read = LocalUserSettings::Read(store, "cfg.dat");
    EXPECT_FLOAT_EQ(read.volume, 0.25f);
    // Left unchanged above, so it has to come back as the default.
    EXPECT_FLOAT_EQ(read.textBoxAlpha, 0.6f);
    EXPECT_FLOAT_EQ(read.textSpeed, 0.9f);
    EXPECT_EQ(read.language, "fr");
    EXPECT_EQ(read.lastAskedForReviewTime, 1'700'000'000);
    EXPECT_TRUE(read.userReviewedAsPerfect);
}

TEST_F(LocalUserSettingsTest, ADamagedFileGivesTheDefaultsAndAFailedWriteIsFalse) {
    ASSERT_TRUE(
        store.Write("cfg.dat", std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'r', 'e', 'c'}));
    EXPECT_FLOAT_EQ(LocalUserSettings::Read(store, "cfg.dat").volume, 1.0f);

    LocalUserSettings settings;
    settings.fileName = "../outside.dat";  // a name the store refuses
    EXPECT_FALSE(settings.Write(store));
}

TEST_F(LocalUserSettingsTest, ARunOfChangesReachesTheEngineAtOnceAndTheFileOnceASecondAfterTheLast) {
    ProbeA& probe = AddProbe<ProbeA>("A");
    probe.journalUpdates = false;
    LocalUserSettings settings = LocalUserSettings::Read(store, "cfg.dat");
    // The writer refers to settings and keeps no copy: values set after this line are what reach
    // the file. It therefore must not outlive them.
    SettingsWriter writer(host, settings, store);

    for (float volume : {0.8f, 0.6f, 0.4f}) {
        settings.volume = volume;
        writer.Changed();
        Frame(10);  // a third of a second between the changes
    }
    EXPECT_EQ(journal.Take("A.ApplySettings").size(), 3u);
    EXPECT_FALSE(Exists());

    Frame(19);  // 29 frames after the last change
    // By now 49 frames have passed since the first change and 29 since the last. At 30 frames a
    // second nothing is written yet, so each change restarted the one-second wait; two more frames
    // complete it.
    EXPECT_FALSE(Exists());
    Frame(2);
    ASSERT_TRUE(Exists());
    EXPECT_FLOAT_EQ(LocalUserSettings::Read(store, "cfg.dat").volume, 0.4f);
    EXPECT_FALSE(writer.IsPending());
}

TEST_F(LocalUserSettingsTest, APendingWriteIsWrittenWhenFlushed) {
    LocalUserSettings settings = LocalUserSettings::Read(store, "cfg.dat");
    SettingsWriter writer(host, settings, store);
    settings.language = "de";
    writer.Changed();
    EXPECT_TRUE(writer.IsPending());
    EXPECT_TRUE(writer.Flush());
    EXPECT_FALSE(writer.IsPending());
    EXPECT_EQ(LocalUserSettings::Read(store, "cfg.dat").language, "de");
}

}  // namespace
}  // namespace Quillane::Player::DramaApp
