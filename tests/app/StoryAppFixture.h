#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/PlayerStoryHandlers.h"
#include "app/RubyWallet.h"
#include "app/SaveKeeper.h"
#include "app/StoryStarter.h"
#include "resources/userdata/UserDataStore.h"
#include "runtime/Chapter.h"
#include "runtime/Content.h"
#include "runtime/DramaData.h"
#include "runtime/General.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MemoryResProvider.h"
#include "tests/support/RecordingGameUi.h"
#include "tests/support/TempDir.h"

namespace Quillane::Testing {

// An engine with the Content and flow modules, a recording story screen, the app's side (a store
// in a temporary folder, its save keeper, wallet and handlers installed as the listener)
// and a story of one episode of two chapters, whose files "ch.bin" and "ch2.bin" are
// read from a memory provider (empty at first).
class StoryAppFixture : public EngineFixture {
protected:
    StoryAppFixture();
    ~StoryAppFixture() override;

    // Packs the chapter into the provider as "ch.bin".
    void PutChapter(const std::shared_ptr<Player::Chapter>& chapter);
    // Starts episode 1 chapter 1 (or the given one); the error, or none.
    std::optional<std::string> Start(int episode = 1, int chapter = 1);
    // One frame in which the reader taps the middle of the screen.
    void Tap();
    // Frames until the story holds (the ready mark shows); false when it never does.
    bool RunUntilReady(int limit = 60);
    // The save as a fresh keeper reads it from the store.
    Player::DramaApp::PlayerSave StoredSave();

    TempDir folder;
    Player::UserDataStore store;
    Player::DramaApp::SaveKeeper saves;
    Player::DramaApp::RubyWallet wallet{5};
    Player::DramaApp::PlayerStoryHandlers handlers{saves, wallet};
    Player::DramaApp::StoryStarter starter{store, saves, handlers};
    Player::Drama::DramaData drama;
    std::shared_ptr<MemoryResProvider> files = std::make_shared<MemoryResProvider>();
    Player::Content& content;
    Player::General& general;
    RecordingGameUi ui;

private:
    bool tapPending_ = false;
};

}  // namespace Quillane::Testing
