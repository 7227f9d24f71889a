#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Chapter.h"
#include "runtime/Content.h"
#include "tests/support/ChapterBuilder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RecordingGameUi.h"
#include "tests/support/RecordingListener.h"
#include "tests/support/UiCommandMakers.h"

namespace Quillane::Testing {

using Strings = std::vector<std::string>;

// An engine with the Content module, a recording story screen (installed) and a recording
// app listener (installed), both writing into the journal; taps go through the host's input
// at the middle of the screen.
class ContentFixture : public EngineFixture {
protected:
    ContentFixture();
    ~ContentFixture() override;

    // Sets the chapter and jumps to the state, playing or paused.
    void Play(std::shared_ptr<Player::Chapter> chapter, const std::string& state = "S", bool playing = true);
    // One frame in which the reader taps.
    void Tap();
    // Runs frames until the journal holds line (taking everything up to it); the frame it
    // came in, counted from 1, or -1 when it did not within limit frames.
    int FramesUntil(const std::string& line, int limit);
    // The journal's lines since the last call that start with prefix ("" for all).
    Strings Lines(const std::string& prefix = "") { return journal.Take(prefix); }

    Player::Content& content;
    RecordingGameUi ui;
    RecordingListener listener;

private:
    bool tapPending_ = false;
};

}  // namespace Quillane::Testing
