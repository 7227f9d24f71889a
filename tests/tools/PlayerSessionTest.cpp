// The player's session on the packed demo story: what it sets up around the story.

#include <gtest/gtest.h>

#include <sstream>

#include "media/NativeVideoPlayer.h"
#include "runtime/Engine.h"
#include "runtime/PlayerSettings.h"
#include "tests/support/TempDir.h"
#include "tools/player/PlayerSession.h"
#include "tools/player/TranscriptView.h"

namespace Quillane::Tools {
namespace {

// Holds one session on the demo story, with its data in a temporary folder and its output in
// string streams.
class PlayerSessionTest : public ::testing::Test {
protected:
    PlayerSession& Start() {
        std::string error;
        auto story = StorySource::Open(DEMO_STORY_DIR, error);
        EXPECT_TRUE(story) << error;
        session_.emplace(std::move(*story), dir.Path() / "data", view, 5,
                         std::map<std::string, std::int32_t, std::less<>>{});
        const auto failure = session_->Start(std::nullopt, std::nullopt);
        // Start hands back a failure text, or nothing when it succeeded. The text is only read
        // when the expectation fails.
        EXPECT_FALSE(failure) << *failure;
        return *session_;
    }

    Testing::TempDir dir;
    std::ostringstream out;
    std::ostringstream notices;
    TranscriptView view{out, notices};

private:
    // Declared after the folder, streams and view, so it is destroyed before them.
    std::optional<PlayerSession> session_;
};

TEST_F(PlayerSessionTest, TheReadersVolumeReachesVideos) {
    Start();
    Player::PlayerSettings settings;
    settings.volume = 0.25f;
    // The settings go to the engine, not to the session, and must still reach the videos' global
    // volume.
    Player::Engine::ApplySettings(&settings);
    EXPECT_FLOAT_EQ(Player::NativeVideoPlayer::GetGlobalVolume(), 0.25f);
}

}  // namespace
}  // namespace Quillane::Tools
