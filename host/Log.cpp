/*
 * Drops messages below a threshold and hands the rest to the installed sink, or to stderr when
 * there is none. The threshold and sink are one state shared by the whole process.
 */
#include "host/Log.h"

#include <cstdio>
#include <utility>

namespace Quillane::Host {
namespace {

struct LogState {
    LogLevel threshold = LogLevel::Info;
    Log::Sink sink;
};

// Built on first use, so logging also works from the constructors of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    // A threshold of None silences everything: the other levels compare below it, and None itself
    // is refused as a message level.
    if (level < state.threshold || level == LogLevel::None) return;
    if (state.sink) {
        state.sink(level, message);
        return;
    }
    // The precision is needed because a string_view need not end in NUL.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::SetThreshold(LogLevel level) {
    State().threshold = level;
}

LogLevel Log::Threshold() {
    return State().threshold;
}

void Log::SetSink(Sink sink) {
    State().sink = std::move(sink);
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::None: return "none";
    }
    return "?";
}

}  // namespace Quillane::Host
