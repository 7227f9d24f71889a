/*
 * Fakes file loading by counting loads and releases per name in the current context.
 */
#include "tests/support/FakeFiles.h"

#include <utility>

#include "host/Context.h"
#include "runtime/commands/AudioCommands.h"

namespace Quillane::Testing {

FakeFiles& FakeFiles::Current() {
    return Host::Context::Current().Get<FakeFiles>();
}

// The list is swapped out before it is run, because a completion may start another load that
// appends to it; the outer loop then picks that one up.
void FakeFiles::CompleteAll() {
    while (!waiting.empty()) {
        std::vector<std::function<void()>> now = std::exchange(waiting, {});
        for (auto& complete : now) complete();
    }
}

int FakeFiles::Live(const std::string& name) const {
    const auto loaded = loads.find(name);
    const auto released = releases.find(name);
    return (loaded == loads.end() ? 0 : loaded->second) - (released == releases.end() ? 0 : released->second);
}

// Takes the first name alone. The count and Value are set before the completion runs, so the
// callback already finds both.
void FakeFile::Load(const std::vector<std::string>& names, Completion onComplete) {
    name_ = names.empty() ? std::string() : names[0];
    FakeFiles& files = FakeFiles::Current();
    ++files.loads[name_];
    Value = std::make_shared<std::string>(name_);
    if (files.onDemand) {
        files.waiting.push_back(std::move(onComplete));
    } else {
        onComplete();
    }
}

// Counts under the name stored by Load, so Live drops by one for it.
void FakeFile::Release() {
    ++FakeFiles::Current().releases[name_];
    Value.reset();
}

std::function<void(const Player::CommandList&, Player::IResourceRegistry&)> CollectSounds() {
    return [](const Player::CommandList& commands, Player::IResourceRegistry& registry) {
        for (const auto& command : commands) {
            if (auto* sound = dynamic_cast<const Player::Commands::Audio::PlaySFX*>(command.get())) {
                registry.Add<FakeFile>({sound->name});
            }
        }
    };
}

}  // namespace Quillane::Testing
