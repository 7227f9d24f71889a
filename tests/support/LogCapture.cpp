#include "tests/support/LogCapture.h"

namespace Quillane::Testing {

LogCapture::LogCapture() : previousThreshold_(Host::Log::Threshold()) {
    Host::Log::SetThreshold(Host::LogLevel::Debug);
    Host::Log::SetSink([this](Host::LogLevel level, std::string_view text) {
        entries_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Host::Log::SetSink({});
    Host::Log::SetThreshold(previousThreshold_);
}

std::vector<std::string> LogCapture::Texts(Host::LogLevel level) const {
    std::vector<std::string> texts;
    for (const Entry& entry : entries_) {
        if (entry.level == level) texts.push_back(entry.text);
    }
    return texts;
}

}  // namespace Quillane::Testing
