#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "resources/TypedResource.h"
#include "runtime/Module.h"

namespace Quillane::Testing {

// The book-keeping of the fake files of the current context: how often each name was
// loaded and released, and the loads still waiting when they complete on demand.
struct FakeFiles {
    bool onDemand = false;
    std::map<std::string, int> loads;
    std::map<std::string, int> releases;
    std::vector<std::function<void()>> waiting;

    static FakeFiles& Current();
    // Completes every waiting load (and any a completion starts).
    void CompleteAll();
    // Names loaded and not released since.
    int Live(const std::string& name) const;
};

// A file that "loads" its name as its text, at once or on demand.
class FakeFile : public Player::TypedResource<std::shared_ptr<std::string>> {
public:
    void Load(const std::vector<std::string>& names, Completion onComplete) override;
    void Release() override;

private:
    std::string name_;
};

// A collect callback for probe modules: a FakeFile for every sound command's file name.
std::function<void(const Player::CommandList&, Player::IResourceRegistry&)> CollectSounds();

}  // namespace Quillane::Testing
