/*
 * Installs the recording screen and listener in Content, turns Tap into presses on the host's
 * input, and takes the objects out again at the end.
 */
#include "tests/runtime/ContentFixture.h"

#include <algorithm>
#include <utility>

#include "runtime/Engine.h"

namespace Quillane::Testing {

ContentFixture::ContentFixture()
    : content(AddModule<Player::Content>("Content")), ui(journal, host.GetClock()), listener(journal) {
    host.SetInputSource([this](Host::Input& input) {
        if (tapPending_) {
            tapPending_ = false;
            input.PressPrimary(640.0f, 360.0f);
        } else if (input.PrimaryHeld()) {
            // A press is released at the next poll, so a later tap counts as new.
            input.ReleasePrimary();
        }
    });
    Player::Content::SetGameUi(&ui);
    Player::Content::SetListener(&listener);
    // Drops what the installing itself wrote.
    journal.Take();
}

ContentFixture::~ContentFixture() {
    // Content keeps these pointers beyond the fixture, whose members are about to go.
    Player::Content::SetGameUi(nullptr);
    Player::Content::SetListener(nullptr);
}

void ContentFixture::Play(std::shared_ptr<Player::Chapter> chapter, const std::string& state, bool playing) {
    Player::Engine::SetChapter(std::move(chapter), {});
    Player::Engine::Jump(state, playing, {});
}

void ContentFixture::Tap() {
    tapPending_ = true;
    Frame();
}

int ContentFixture::FramesUntil(const std::string& line, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
        Frame();
        auto found = std::find(journal.lines.begin(), journal.lines.end(), line);
        if (found != journal.lines.end()) {
            // Lines after the match stay for the next call.
            journal.lines.erase(journal.lines.begin(), found + 1);
            return frame;
        }
    }
    return -1;
}

}  // namespace Quillane::Testing
