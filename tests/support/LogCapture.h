#pragma once

#include "host/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Testing {

// Records what is logged while it lives (every level), then puts the default sink and
// the previous threshold back.
class LogCapture {
public:
    struct Entry {
        Host::LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return entries_; }
    // The texts logged at level, in order.
    std::vector<std::string> Texts(Host::LogLevel level) const;

private:
    std::vector<Entry> entries_;
    Host::LogLevel previousThreshold_;
};

}  // namespace Quillane::Testing
