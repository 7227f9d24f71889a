#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/PlayerStoryHandlers.h"
#include "app/SaveKeeper.h"
#include "resources/userdata/UserDataStore.h"
#include "runtime/BacklogRecorder.h"
#include "runtime/DramaData.h"

namespace Quillane::Player::DramaApp {

// Starts a chapter of a story, in the order the story relies on: the backlog recorder
// joins the engine (replacing any earlier one) and reads the language's backlog, the
// scene data the chapter record names under "Scene2D" (if any) sizes the canvas and gives
// the scene its layers and descriptions, the chapter file loads through the current provider, and the engine
// gets the chapter; then the saved variables come back, the reader's name is set, a save point the chapter
// does not know is dropped (and the save written), and playback resumes at the save point, or at the first
// state when there is none.
//
// The current resource provider must be set, the engine and the Content module in place,
// and handlers installed as Content's listener. The starter, the drama record and the
// keepers must outlive the start (loads may complete on later frames).
class StoryStarter {
public:
    // Empty on success, else what went wrong in one line.
    using Done = std::function<void(std::optional<std::string> error)>;

    StoryStarter(UserDataStore& store, SaveKeeper& saves, PlayerStoryHandlers& handlers)
        : store_(store), saves_(saves), handlers_(handlers) {}

    // Plays chapter number chapter (from 1) of episode number episode (from 1). Another
    // chapter than the saved one starts at its beginning, and becomes the saved one.
    void Play(const Drama::DramaData& drama, std::int32_t episode, std::int32_t chapter, Done done);
    // The next Play starts as on a first visit: no saved place, variables or name, and an
    // empty backlog. Nothing is removed until the story's first save point replaces it.
    void StartFresh() { fresh_ = true; }

    const std::shared_ptr<BacklogRecorder>& Backlog() const { return backlog_; }

private:
    void LoadChapter(const Drama::DramaData& drama, const Drama::DramaData::Chapter& record,
                     std::int32_t episode, std::int32_t chapter, Done done);
    void Continue(const Drama::DramaData& drama, const Done& done);

    UserDataStore& store_;
    SaveKeeper& saves_;
    PlayerStoryHandlers& handlers_;
    std::shared_ptr<BacklogRecorder> backlog_;
    bool fresh_ = false;
};

}  // namespace Quillane::Player::DramaApp
