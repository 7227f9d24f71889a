/*
 * Sets up a ChapterPlay on a test host with a small drama, in-memory chapter files and a Shell
 * whose callbacks record what they are asked to do. A test stores chapters with PutChapter, calls
 * Start with a saved position, then drives the play with Tap and RunUntilReady and looks at the
 * recorded lists or at StoredSave. The Shell points at members of the fixture, so the play must
 * not outlive them.
 */
#include "tests/app/ChapterPlayFixture.h"

#include <gtest/gtest.h>

#include "app/LocalSaveData.h"
#include "resources/binary/BinarySerializer.h"
#include "resources/binary/TypeRegistry.h"
#include "resources/providers/ResProviders.h"

namespace Quillane::Player::DramaApp::Testing {

ChapterPlayFixture::ChapterPlayFixture()
    : content(AddModule<Content>("Content")),
      general(AddModule<General>("General")),
      gameUi(journal, host.GetClock()),
      save(host.CreateObject("Save").AddComponent<LocalSave>(store)),
      ui(host.CreateObject("UI").AddComponent<UIController>()),
      analytics(host.CreateObject("Analytics").AddComponent<Analytics>(store)) {
    // A tap lasts two input polls: the first presses, the next one releases because the button is
    // still held.
    host.SetInputSource([this](Host::Input& input) {
        if (tapPending_) {
            tapPending_ = false;
            input.PressPrimary(640.0f, 360.0f);
        } else if (input.PrimaryHeld()) {
            input.ReleasePrimary();
        }
    });
    ui._modal = modal;
    ui._underModal = underModal;
    ui._analytics = &analytics;

    drama = std::make_shared<Drama::DramaData>();
    drama->lang = "en";
    drama->defaultPlayerName = "Sam";
    // Gives a next chapter within an episode (c1 to c2), a step into the next episode (c3 to c4)
    // and an end after c4.
    const std::vector<std::pair<std::string, std::vector<std::string>>> episodes = {
        {"e1", {"c1", "c2", "c3"}}, {"e2", {"c4"}}};
    for (const auto& [episodeId, chapters] : episodes) {
        auto episode = std::make_shared<Drama::DramaData::Episode>();
        episode->id = episodeId;
        for (const std::string& chapterId : chapters) {
            auto chapter = std::make_shared<Drama::DramaData::Chapter>();
            chapter->id = chapterId;
            // The same name under which PutChapter stores the file.
            chapter->path = chapterId + ".bin";
            episode->chapters.push_back(chapter);
        }
        drama->episodes.push_back(episode);
    }
    ResProviders::SetCurrent(files);
    Content::SetGameUi(&gameUi);

    ChapterPlay::Shell shell;
    shell.save = &save;
    shell.ui = &ui;
    shell.server = &server;
    shell.store = &store;
    shell.analytics = [this] { return &analytics; };
    shell.loadResources = [this](ChapterPlay::Provider, ChapterPlay::ChapterPtr chapter,
                                 std::function<void()> then) {
        downloads.push_back(chapter ? chapter->id : "<none>");
        then();
    };
    shell.updateUserStatus = [this](const PlayerStatus* status, std::function<void()> then) {
        ui.UpdateStatus(status, std::move(then));
    };
    // The retry is kept and not run, so the test decides when to try again.
    shell.showError = [this](const std::string& error, std::function<void()> retry) {
        errors.push_back(error);
        retries.push_back(std::move(retry));
    };
    shell.uploadSave = [this] { ++uploads; };
    shell.hasPlayed = &hasPlayed;
    play = std::make_unique<ChapterPlay>(std::move(shell));
}

ChapterPlayFixture::~ChapterPlayFixture() {
    // Goes first, while the objects its Shell points at still exist. The static pointers in
    // Content are cleared next, so that they do not reach into a destroyed fixture.
    play.reset();
    Content::SetGameUi(nullptr);
    Content::SetListener(nullptr);
}

SaveData ChapterPlayFixture::At(std::string episode, std::string chapter, std::string command,
                                std::string nickname) {
    SaveData data;
    data.nickName = std::move(nickname);
    data.episodeId = std::move(episode);
    data.chapterId = std::move(chapter);
    data.commandId = std::move(command);
    return data;
}

PlayerStatus ChapterPlayFixture::Balance(std::int32_t rubies, std::int32_t tickets) {
    PlayerStatus status;
    status.rubies = rubies;
    status.tickets = tickets;
    return status;
}

void ChapterPlayFixture::PutChapter(const std::string& chapterId, const std::shared_ptr<Chapter>& chapter) {
    const auto bytes = BinarySerializer::Serialize(*chapter);
    // A failed assertion leaves this helper but not the calling test, which goes on without the
    // file.
    ASSERT_TRUE(bytes);
    files->files[chapterId + ".bin"] = *bytes;
}

void ChapterPlayFixture::Start(const SaveData& data) {
    // Loaded before Play, so the position is in place when the play starts.
    save.LoadLocal("u1", "en", data);
    play->Play(nullptr, drama, "en");
}

void ChapterPlayFixture::Tap() {
    tapPending_ = true;
    Frame();
}

// Runs at least one frame before looking, unless limit is zero or less, and stops at the first
// frame that shows the icon.
bool ChapterPlayFixture::RunUntilReady(int limit) {
    for (int frame = 0; frame < limit; ++frame) {
        Frame();
        if (gameUi.ReadyIconVisible()) return true;
    }
    return false;
}

// Reads the "en" slot that Start selects, straight from the store. Null stands for no file, an
// unreadable one or a slot without data.
std::shared_ptr<SaveData> ChapterPlayFixture::StoredSave() {
    TypeRegistry types;
    types.Add<LocalSaveData>();
    types.Add<SaveData>();
    const auto bytes = store.Read("en/save.data");
    if (!bytes) return nullptr;
    const auto slot = BinarySerializer::Deserialize<LocalSaveData>(*bytes, types);
    return slot ? slot->data : nullptr;
}

}  // namespace Quillane::Player::DramaApp::Testing
