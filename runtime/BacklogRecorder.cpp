/*
 * Collects the displayed text lines into a backlog held in two parts: current_ takes lines as
 * their events fire, and stored_ holds those of earlier states. CollectResources moves current_
 * into stored_ before BeginCommands empties it; in the other order the lines would be lost.
 */
#include "runtime/BacklogRecorder.h"

#include <utility>

#include "host/Context.h"
#include "runtime/CommandTable.h"
#include "runtime/Engine.h"
#include "runtime/LanguageCode.h"

namespace Quillane::Player {

BacklogRecorder::BacklogRecorder(UserDataStore* store) : store_(store) {}

std::optional<std::string> BacklogRecorder::KeyFor(std::string_view languageCode) {
    if (!IsSafeLanguageCode(languageCode)) return std::nullopt;
    // The language code becomes a sub-folder: "en" gives "en/backlog".
    std::string key(languageCode);
    key += "/backlog";
    return key;
}

void BacklogRecorder::LoadBacklog(std::string_view key) {
    key_ = key;
    // Cleared first, so a missing or unreadable file leaves an empty backlog instead of the
    // previous key's text.
    stored_.clear();
    if (const UserDataStore* store = Store()) {
        if (std::optional<std::string> text = store->ReadText(key_)) stored_ = std::move(*text);
    }
}

bool BacklogRecorder::SaveBacklog() {
    UserDataStore* store = Store();
    // Only stored_ is written; lines still in current_ reach the file after a later
    // CollectResources and save.
    return store && store->WriteText(key_, stored_);
}

void BacklogRecorder::ClearBacklog() {
    stored_.clear();
    current_.clear();
}

std::string BacklogRecorder::GetBacklogText() const {
    return stored_ + current_;
}

void BacklogRecorder::CollectResources(const CommandList& /*commands*/, IResourceRegistry& /*registry*/) {
    stored_ += current_;
    current_.clear();
}

bool BacklogRecorder::Apply(Timeline& timeline, const std::shared_ptr<Command>& command,
                            IResourceGetter& /*resources*/) {
    auto text = CommandAs<Commands::UI::Text>(command, CommandMatch::Exact);
    if (!text) return false;
    // No id: the text module's event carries the label. False: the command stays the
    // text module's.
    timeline.AddEvent({}, text->startTime, [this, alive = std::weak_ptr<const bool>(alive_), text](float) {
        // The event may outlive the recorder, so the weak pointer is checked before this is
        // touched.
        if (!alive.expired()) Record(*text);
    });
    return false;
}

void BacklogRecorder::BeginCommands(Timeline& /*timeline*/, const CommandList& /*commands*/,
                                    IResourceGetter& /*resources*/) {
    current_.clear();
}

void BacklogRecorder::Record(const Commands::UI::Text& line) {
    // A line shown again unchanged is not a new line; compared as written, before the
    // variables go in.
    if (line.disableTyping && line.text == lastText_) return;
    lastText_ = line.text;

    const std::string speaker = Engine::SubstituteVariables(line.speaker);
    // Tested after substitution, so a speaker that becomes empty adds no stray colon.
    if (!speaker.empty()) {
        current_ += speaker;
        current_ += ": ";
    }
    current_ += Engine::SubstituteVariables(line.text);
    current_ += '\n';
}

UserDataStore* BacklogRecorder::Store() const {
    // Looked up on each call and possibly null, which both callers check.
    return store_ ? store_ : Host::Context::Current().Find<UserDataStore>();
}

}  // namespace Quillane::Player
