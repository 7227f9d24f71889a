#pragma once

#include "runtime/Timeline.h"

#include <string>
#include <utility>
#include <vector>

namespace Quillane::Player {

// Records which callbacks of a timeline fired, in order, and with what argument.
class TimelineRecorder {
public:
    struct Fired {
        std::string name;
        float value;
    };

    Timeline::Callback Record(std::string name) {
        return [this, name = std::move(name)](float value) { fired.push_back({name, value}); };
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Fired& entry : fired) names.push_back(entry.name);
        return names;
    }

    // The names fired since the last call.
    std::vector<std::string> TakeNames() {
        std::vector<std::string> names = Names();
        fired.clear();
        return names;
    }

    std::vector<Fired> fired;
};

}  // namespace Quillane::Player
