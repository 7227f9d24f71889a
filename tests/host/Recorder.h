#pragma once

#include "host/Component.h"
#include "host/GameObject.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Quillane::Host::Testing {

// The calls a set of components received, as "tag:Call", in order.
class Journal {
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    // What was recorded since the last Take.
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> lines_;
};

// A component that writes every call it gets into a journal and can run a hook or
// throw in any of them.
class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

    // Runs inside the named call ("Update", "OnDestroy", ...).
    void On(std::string call, std::function<void()> hook) {
        hooks_.emplace_back(std::move(call), std::move(hook));
    }
    void ThrowIn(std::string call) {
        On(std::move(call), [] { throw std::runtime_error("boom"); });
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const std::string& call) {
        journal_.Add(tag_ + ":" + call);
        for (std::size_t i = 0; i < hooks_.size(); ++i) {
            if (hooks_[i].first == call) hooks_[i].second();
        }
    }

    Journal& journal_;
    std::string tag_;
    std::vector<std::pair<std::string, std::function<void()>>> hooks_;
};

}  // namespace Quillane::Host::Testing
