#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "resources/userdata/UserDataStore.h"
#include "runtime/Module.h"
#include "runtime/commands/UiCommands.h"

namespace Quillane::Player {

// Keeps the lines the reader was shown, for the backlog window: one line per Text
// command ("speaker: text" or the text alone, variables substituted), watched without
// taking the command over (the text module still shows it). A plain module, registered
// by the app shell, which decides when the backlog is loaded, saved and cleared.
//
// The lines of the state being played stay apart until the next state is prepared, and
// only the lines of the states already left are saved: a save in the middle of a state
// leaves that state out, and playing it again brings its lines back.
//
// The store is the one given, else the UserDataStore slot of the current context; without
// either, nothing is read and saving fails.
class BacklogRecorder final : public Module {
public:
    explicit BacklogRecorder(UserDataStore* store = nullptr);
    // Its scheduled events refer to this object.
    BacklogRecorder(const BacklogRecorder&) = delete;
    BacklogRecorder& operator=(const BacklogRecorder&) = delete;

    // The key of a language's backlog (code + "/backlog"), or none for a code that is not
    // safe to name a file by.
    static std::optional<std::string> KeyFor(std::string_view languageCode);

    // Replaces the stored lines by those saved under key (none when never saved).
    void LoadBacklog(std::string_view key);
    // Writes the stored lines (not the current state's) under the loaded key; true when
    // written.
    bool SaveBacklog();
    void ClearBacklog();
    std::string GetBacklogText() const;

    void CollectResources(const CommandList& commands, IResourceRegistry& registry) override;
    bool Apply(Timeline& timeline, const std::shared_ptr<Command>& command,
               IResourceGetter& resources) override;
    void BeginCommands(Timeline& timeline, const CommandList& commands, IResourceGetter& resources) override;

private:
    void Record(const Commands::UI::Text& line);
    UserDataStore* Store() const;

    UserDataStore* store_;
    std::string stored_;
    std::string current_;
    std::string key_;
    std::string lastText_;
    // Events of a timeline that outlives the recorder find this expired.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Quillane::Player
