#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ChapterPlay.h"
#include "app/LocalSave.h"
#include "app/UIController.h"
#include "app/analytics/Analytics.h"
#include "resources/userdata/UserDataStore.h"
#include "runtime/Chapter.h"
#include "runtime/Content.h"
#include "runtime/General.h"
#include "tests/app/FakePlayServer.h"
#include "tests/app/MenuWindowsFixture.h"
#include "tests/support/MemoryResProvider.h"
#include "tests/support/RecordingGameUi.h"
#include "tests/support/TempDir.h"

namespace Quillane::Player::DramaApp::Testing {

// The play flow over a recording story screen, the menu's window stacks, a local save in a
// temporary store and a server that answers when told. The story has two episodes: "e1"
// with chapters "c1", "c2", "c3" (files "c1.bin" ...) and "e2" with "c4"; chapter files
// are put into a memory provider by the test.
class ChapterPlayFixture : public MenuWindowsFixture {
protected:
    ChapterPlayFixture();
    ~ChapterPlayFixture() override;

    static SaveData At(std::string episode, std::string chapter, std::string command = {},
                       std::string nickname = "Ann");
    static PlayerStatus Balance(std::int32_t rubies, std::int32_t tickets);
    void PutChapter(const std::string& chapterId, const std::shared_ptr<Chapter>& chapter);
    // Loads the save as the server's and plays it.
    void Start(const SaveData& save);
    // One frame in which the reader taps the middle of the screen.
    void Tap();
    // Frames until the story holds (the ready mark shows); false when it never does.
    bool RunUntilReady(int limit = 60);
    // The save as stored in the user data store, or none.
    std::shared_ptr<SaveData> StoredSave();

    Quillane::Testing::TempDir folder;
    UserDataStore store{folder.Path()};
    Content& content;
    General& general;
    Quillane::Testing::RecordingGameUi gameUi;
    std::shared_ptr<Quillane::Testing::MemoryResProvider> files =
        std::make_shared<Quillane::Testing::MemoryResProvider>();
    LocalSave& save;
    UIController& ui;
    Analytics& analytics;
    FakePlayServer server;
    ChapterPlay::DramaPtr drama;
    std::vector<std::string> errors;
    std::vector<std::function<void()>> retries;
    // The chapters whose assets were downloaded, by id.
    std::vector<std::string> downloads;
    int uploads = 0;
    bool hasPlayed = false;
    std::unique_ptr<ChapterPlay> play;

private:
    bool tapPending_ = false;
};

}  // namespace Quillane::Player::DramaApp::Testing
