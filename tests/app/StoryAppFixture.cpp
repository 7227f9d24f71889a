/*
 * Builds the whole app side of a story in memory and a temporary folder, so that a test can save,
 * start and step through it without real files or a real screen. A test puts a chapter in the
 * provider, calls the start, then runs frames until the story waits. The provider, the screen and
 * the listener are set through static calls, so two of these fixtures cannot be in use side by
 * side.
 */
#include "tests/app/StoryAppFixture.h"

#include <gtest/gtest.h>

#include "resources/binary/BinarySerializer.h"
#include "resources/providers/ResProviders.h"

namespace Quillane::Testing {

StoryAppFixture::StoryAppFixture()
    : store(folder.Path()),
      saves(store),
      content(AddModule<Player::Content>("Content")),
      general(AddModule<Player::General>("General")),
      ui(journal, host.GetClock()) {
    // A tap takes two polls: the first presses, and the next one, finding the button held,
    // releases it. After Tap() the release therefore comes with the following frame.
    host.SetInputSource([this](Host::Input& input) {
        if (tapPending_) {
            tapPending_ = false;
            input.PressPrimary(640.0f, 360.0f);
        } else if (input.PrimaryHeld()) {
            input.ReleasePrimary();
        }
    });
    drama.lang = "en";
    drama.defaultPlayerName = "Sam";
    auto episode = std::make_shared<Player::Drama::DramaData::Episode>();
    auto chapter = std::make_shared<Player::Drama::DramaData::Chapter>();
    chapter->path = "ch.bin";
    episode->chapters.push_back(chapter);
    auto second = std::make_shared<Player::Drama::DramaData::Chapter>();
    second->path = "ch2.bin";
    episode->chapters.push_back(second);
    drama.episodes.push_back(episode);
    Player::ResProviders::SetCurrent(files);
    Player::Content::SetGameUi(&ui);
    Player::Content::SetListener(&handlers);
}

StoryAppFixture::~StoryAppFixture() {
    // The screen and the handlers are members that die with this object, so the static pointers to
    // them must go first.
    Player::Content::SetGameUi(nullptr);
    Player::Content::SetListener(nullptr);
}

void StoryAppFixture::PutChapter(const std::shared_ptr<Player::Chapter>& chapter) {
    const auto bytes = Player::BinarySerializer::Serialize(*chapter);
    ASSERT_TRUE(bytes);
    files->files["ch.bin"] = *bytes;
}

std::optional<std::string> StoryAppFixture::Start(int episode, int chapter) {
    // The save comes from the store, so changes made to it in memory count only once they are
    // written.
    saves.Read();
    bool done = false;
    std::optional<std::string> failure;
    starter.Play(drama, episode, chapter, [&](std::optional<std::string> error) {
        done = true;
        failure = std::move(error);
    });
    EXPECT_TRUE(done) << "the start completes within the call with files in memory";
    return failure;
}

void StoryAppFixture::Tap() {
    tapPending_ = true;
    Frame();
}

bool StoryAppFixture::RunUntilReady(int limit) {
    for (int frame = 0; frame < limit; ++frame) {
        Frame();
        if (ui.ReadyIconVisible()) return true;
    }
    return false;
}

Player::DramaApp::PlayerSave StoryAppFixture::StoredSave() {
    // A second keeper sees only what reached the store, not what the fixture's own keeper still
    // holds in memory.
    Player::DramaApp::SaveKeeper fresh(store);
    fresh.Read();
    return fresh.Save();
}

}  // namespace Quillane::Testing
