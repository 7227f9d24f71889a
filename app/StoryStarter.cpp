/*
 * Takes a chapter from its numbers to running playback through a chain of callbacks. Play finds
 * the record, sets up the backlog and loads any scene data; LoadChapter settles the saved place
 * and hands the chapter to the engine; Continue restores the variables and resumes. A failed stage
 * passes its error to done and ends the chain, while success is reported from Engine::Load's
 * callback.
 */
#include "app/StoryStarter.h"

#include <utility>

#include "host/Log.h"
#include "runtime/ChapterLoader.h"
#include "runtime/Engine.h"
#include "scene/Scene2D.h"
#include "scene/Scene2DDataLoader.h"

namespace Quillane::Player::DramaApp {
namespace {

// Numbers count from 1, so episode 2, chapter 1 is episodes[1] and its chapters[0]. Values below 1
// are refused before they are cast and indexed, as 0 - 1 would wrap to a huge index. Null also
// stands for an empty slot in either list.
const Drama::DramaData::Chapter* FindChapter(const Drama::DramaData& drama, std::int32_t episode,
                                             std::int32_t chapter) {
    if (episode < 1 || chapter < 1 || static_cast<std::size_t>(episode) > drama.episodes.size())
        return nullptr;
    const auto& found = drama.episodes[static_cast<std::size_t>(episode) - 1];
    if (!found || static_cast<std::size_t>(chapter) > found->chapters.size()) return nullptr;
    return found->chapters[static_cast<std::size_t>(chapter) - 1].get();
}

}  // namespace

void StoryStarter::Play(const Drama::DramaData& drama, std::int32_t episode, std::int32_t chapter,
                        Done done) {
    const Drama::DramaData::Chapter* record = FindChapter(drama, episode, chapter);
    if (!record) {
        done("episode " + std::to_string(episode) + " has no chapter " + std::to_string(chapter));
        return;
    }
    // Taken only after the chapter was found, so a Play with wrong numbers leaves the StartFresh
    // request for the next one.
    const bool fresh = std::exchange(fresh_, false);
    if (fresh) {
        // Changed in memory only. With the numbers set here, LoadChapter sees no change of chapter
        // and does not write, so the old file stays until a save point.
        saves_.Save() = PlayerSave();
        saves_.Save().episode = episode;
        saves_.Save().chapter = chapter;
    }
    backlog_ = std::make_shared<BacklogRecorder>(&store_);
    Engine::RegisterModule(backlog_, true, 0);
    // The handlers keep a plain pointer, so they must be given the new recorder whenever backlog_
    // is replaced.
    handlers_.SetBacklog(backlog_.get());
    if (const auto key = BacklogRecorder::KeyFor(drama.lang)) {
        // A fresh start still saves under the key: loading it and clearing it sets the key.
        backlog_->LoadBacklog(*key);
        if (fresh) backlog_->ClearBacklog();
    } else {
        Host::Log::Warning("the story's language code '" + drama.lang +
                           "' can not name a file; no backlog is kept");
    }

    const std::string* scene = record->modules.Find("Scene2D");
    if (!scene) {
        LoadChapter(drama, *record, episode, chapter, std::move(done));
        return;
    }
    const std::string scenePath = *scene;
    Scene2DDataLoader::LoadScene2DData(scenePath,
                                       [this, &drama, record, episode, chapter, scenePath,
                                        done = std::move(done)](std::shared_ptr<Drama::Scene2DData> data) {
                                           if (!data) {
                                               done("the scene data file '" + scenePath + "' does not load");
                                               return;
                                           }
                                           // Scene data without a scene is an error, whereas a
                                           // chapter that names no scene data needs none.
                                           if (!Scene2D::Instance()) {
                                               done("the chapter has scene data but the player has no scene");
                                               return;
                                           }
                                           Scene2D::SetCanvasSize(data->width, data->height);
                                           Scene2D::SetLayerDescriptions(data->layers);
                                           Scene2D::SetDescriptions(data->descriptions, nullptr);
                                           LoadChapter(drama, *record, episode, chapter, done);
                                       });
}

void StoryStarter::LoadChapter(const Drama::DramaData& drama, const Drama::DramaData::Chapter& record,
                               std::int32_t episode, std::int32_t chapter, Done done) {
    const std::string path = record.path;
    ChapterLoader::LoadChapter(path, [this, &drama, episode, chapter, path,
                                      done = std::move(done)](std::shared_ptr<Chapter> loaded) {
        if (!loaded) {
            done("the chapter file '" + path + "' does not load");
            return;
        }
        // Only a chapter that plays replaces the saved place.
        PlayerSave& save = saves_.Save();
        // With 1/2 saved and 1/3 played, the command id is dropped, but the variables and nickname
        // carry over into the new chapter.
        if (save.episode != episode || save.chapter != chapter) {
            save.episode = episode;
            save.chapter = chapter;
            saves_.ClearCommandId();
            saves_.Write();
        }
        Engine::SetChapter(std::move(loaded), [this, &drama, done] { Continue(drama, done); });
    });
}

void StoryStarter::Continue(const Drama::DramaData& drama, const Done& done) {
    // The chapter's choices have their purchase ids now.
    if (const Engine* engine = Engine::Instance(); engine && engine->CurrentChapter())
        handlers_.Wallet().PriceChoicesOf(*engine->CurrentChapter());

    VariableTable& variables = Engine::GetVariables();
    for (const auto& [name, value] : saves_.Save().variables) variables[name] = value;
    const std::string& nickname = saves_.Save().nickname;
    // Set after the saved variables, so this name wins over a saved entry with the same key.
    variables[std::string(SaveKeeper::kPlayerVariable)] =
        nickname.empty() ? drama.defaultPlayerName : nickname;

    std::optional<std::string> resumeAt = saves_.SavedCommandId();
    // Asked only now, inside SetChapter's callback, because the answer depends on the chapter the
    // engine holds.
    if (resumeAt && !Engine::HasLabel(*resumeAt)) {
        Host::Log::Warning("the saved place '" + *resumeAt +
                           "' is not in this chapter; it starts from the beginning");
        saves_.ClearCommandId();
        saves_.Write();
        resumeAt.reset();
    }
    // An empty id starts at the first state; done reports success only once the engine calls back.
    Engine::Load(resumeAt.value_or(std::string()), [done] { done(std::nullopt); });
}

}  // namespace Quillane::Player::DramaApp
